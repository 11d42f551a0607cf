#pragma once

#include "engine/core/Vector3.h"
#include "game/minigames/frame/MinigameFrame.h"

#include <cstdint>

class Animator;
class AudioSource;
class Camera;
class Game3PlanetsCamera;
class Game3PlanetsPlanet;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;

// The piggy of the planets minigame and the scene's controller: it walks around its planet,
// jumps straight up from the surface at a tap (or the space key), lands on the next planet
// by contact, flies off the screen when it misses, and ends the game on the last planet,
// when a countdown runs out under it, or when the third heart is lost. The frame around the
// game is MinigameFrame's.
class Game3PlanetsPlayer final : public MinigameFrame {
public:
    static constexpr float kJumpSpeed = 5.0F;
    // The child that draws the piggy.
    static constexpr int kPiggyChild = 0;
    static constexpr float kRayLength = 2.0F;
    // The player's centre stands this far above the surface: its box rests just clear of
    // the planet, so the downward ray always starts outside it.
    static constexpr float kStandHeight = 0.45F;
    // How far beyond the view's edges the player may fly before it counts as gone.
    static constexpr float kOutOfBoundsMargin = 1.0F;
    static constexpr float kEndDelaySeconds = 6.0F;
    static constexpr float kLostEndDelaySeconds = 2.0F;
    static constexpr float kFailStepSeconds = 1.0F;
    // A run needs a first planet and a last one.
    static constexpr std::int32_t kShortestStage = 2;

    float speed1 = 1.0F;
    float speed2 = 1.25F;
    float speed3 = 1.5F;
    float speed4 = 1.75F;
    float currentSpeed = 1.0F;
    std::int32_t stageLength = 35;
    std::int32_t planetsLeft = 0;
    std::int32_t planetsGenerated = 0;
    bool canJump = false;
    bool jumping = false;
    bool grounded = false;
    bool outOfBounds = false;
    bool paused = false;
    // In the player's own frame: (-1, 0, 0) walks left, (1, 0, 0) right.
    Vector3 direction{-1.0F, 0.0F, 0.0F};
    // The planet the player stands on, or last stood on.
    Game3PlanetsPlanet* currentPlanet = nullptr;
    // The planet landed on last while planets are still being made; at the next landing, the
    // one left behind. None once the last planet is reached (the one before it is going).
    Game3PlanetsPlanet* planet = nullptr;
    // Child 0's sprite, mirrored for walking right.
    SpriteRenderer* spriteRenderer = nullptr;
    // The walking sound, on the player's own object.
    AudioSource* audioSource = nullptr;
    Camera* camera = nullptr;
    Game3PlanetsCamera* cam = nullptr;
    ParticleSystem* starParticles = nullptr;
    std::int32_t starParticlesPlayCount = 3;
    float starParticlesTimer = 0.0F;
    float starParticlesMinTime = 15.0F;
    float starParticlesMaxTime = 30.0F;
    // The corners of the camera's view, refreshed at each out-of-bounds test.
    Vector3 cameraPosBottomLeft;
    Vector3 cameraPosTopRight;

    Game3PlanetsPlayer();

    void FixedUpdate() override;
    void OnCollisionEnter(const Collision2D& collision) override;
    void OnTriggerEnter(Collider2D& other) override;

    // A tap or the space key: jumps when the player may. True when it jumped.
    bool Jump();
    // Called by the planet whose countdown ran out under the player: the game is lost.
    void TimerExpired();
    // Waits, then opens the end panel; only the first call of a run counts.
    void ShowEndPanel(float seconds);
    void ChangeSpeed();
    void UpdateProgressBar();
    void CheckIfOutOfBounds();

protected:
    void SetUpMinigame() override;
    void StartMinigame() override;
    void UpdateMinigame() override;
    void OnPaused() override;
    void OnResumed() override;
    void OnLeavingFromPause() override;
    void PlayEndPanelComingLoseSound() override;
    void PlayLifeLostSound() override;
    std::vector<HandLesson> HowToPlayLessons() override;
    bool AwaitsPlayerInput() const override { return !jumping && !ending; }

private:
    void Land(Game3PlanetsPlanet& landed);
    void StandOn(Vector2 surfacePoint, Vector2 normal);
    void UpdateStarParticles();
    bool TapIsOnPauseButton() const;
    Routine ShowFirstLandingOnTheBar();
    Routine FailSequence();
    Routine OpenEndPanelLater(float seconds);
    float PickSpeed(std::initializer_list<float> speeds) const;

    Rigidbody2D* body = nullptr;
    Animator* animator = nullptr;
    bool princessReached = false;
    bool ending = false;
};
