#pragma once

#include "engine/core/GameObject.h"
#include "game/minigames/frame/MinigameFrame.h"

#include <string>
#include <vector>

class Animator;
class AudioSource;
class Camera;
class Collider2D;
class Image;
class Rigidbody2D;
class Text;
struct Collision2D;

// The racer and the race: the countdown, the getaway, steering by the two held arrows (or
// the arrow keys), the clock and the progress bar, the enemy spawner, crashes and their
// recovery, the finish line and the end panel rated by time. The frame around the race is
// MinigameFrame's.
//
// The racer is a dynamic body without gravity whose velocity is set here each physics
// step, so that it meets the enemies' kinematic bodies and the finish line's trigger.
class Game1RacingPlayerController final : public MinigameFrame {
public:
    static constexpr float kCountdownDelaySeconds = 2.0F;
    // The clock's children: the digits of the minutes, the tens and the units of the seconds.
    static constexpr int kMinutesChild = 0;
    static constexpr int kSecondsTenChild = 1;
    static constexpr int kSecondsOneChild = 2;
    static constexpr float kCountdownStepSeconds = 1.0F;
    // Units per second per second, both speeding up and slowing down.
    static constexpr float kAcceleration = 2.0F;
    static constexpr float kCrashSeconds = 1.0F;
    static constexpr float kThrowSideways = 0.75F;
    static constexpr float kThrowBack = 0.5F;
    static constexpr float kShakeDegrees = 25.0F;
    static constexpr int kShakeVibrato = 20;
    static constexpr float kShakeRandomness = 90.0F;
    static constexpr float kAnimSpeedStep = 0.1F;
    static constexpr float kMaxPitch = 1.25F;
    static constexpr float kEndPanelDelaySeconds = 2.0F;
    static constexpr float kSecondLineDelaySeconds = 4.0F;
    static constexpr float kFirstSpawnSeconds = 3.0F;
    static constexpr float kSpawnHoldAfterCrash = 5.0F;
    static constexpr float kSpawnMinSeconds = 3.0F;
    static constexpr float kSpawnMaxSeconds = 5.0F;
    static constexpr float kSpawnAboveView = 2.0F;
    // Whole seconds of the clock that still earn three, and two, stars.
    static constexpr int kThreeStarsUpTo = 83;
    static constexpr int kTwoStarsUpTo = 86;
    static_assert(kThreeStarsUpTo == 60 + 23, "the end card's second line names this time");
    // The last time on the clock that still earns three stars (kThreeStarsUpTo).
    static constexpr const char* kThreeStarsTime = "1:23";
    static constexpr int kLeftLane = 0;
    static constexpr int kMiddleLane = 1;
    static constexpr int kRightLane = 2;

    float speed = 3.0F;
    float sidewaySpeed = 2.0F;
    std::string arrowPressedSprite;
    std::string arrowReleasedSprite;
    Image* leftButtonImage = nullptr;
    Image* rightButtonImage = nullptr;
    // Where a template may appear depends on its place in the list (see SpawnLaneIndex).
    std::vector<Template> enemies;
    // Left, middle and right.
    std::vector<GameObject*> lanes;
    // Only its y is used.
    Transform* finishLine = nullptr;
    // Has an animator with the trigger "Start".
    GameObject* countdownText = nullptr;
    // Children 0, 1 and 2 hold the minutes, tens-of-seconds and seconds texts.
    Transform* timerBar = nullptr;
    Animator* animator = nullptr;
    // The racer's running loop, started by the scene; only paused, resumed and pitched here.
    AudioSource* audioSource = nullptr;
    Camera* mainCamera = nullptr;
    Text* minutes = nullptr;
    Text* secondsTen = nullptr;
    Text* secondsOne = nullptr;
    // The farthest the racer's centre may go from the road's middle: the road's edges are not
    // solid, so a held arrow runs along the edge instead of off the road.
    float roadHalfWidth = 2.3F;

    bool finishLineCrossed = false;
    bool gameStarted = false;
    bool hit = false;
    bool moveLeft = false;
    bool moveRight = false;
    float currentSpeed = 0.0F;
    float distanceToFinish = 0.0F;
    float currentDistanceToFinish = 0.0F;
    float timerToSpawnEnemy = kFirstSpawnSeconds;
    float timePlayed = 0.0F;

    Game1RacingPlayerController();

    // Bound to the press and release of the two arrow buttons; the arrow keys and the
    // autoplay call them too.
    void RightArrowPressed();
    void RightArrowReleased();
    void LeftArrowPressed();
    void LeftArrowReleased();

    Routine ResetAfterHit(float seconds);
    Routine ResetAnimSpeed();
    Routine StopGameAfterFinish();
    // The running sound's pitch follows the speed, so it is silent while the racer stands.
    void ChangePitch();
    void UpdateProgressBar();

    // The clock as minutes (no leading zero), ":" and two-digit seconds: 65.7 s is "1:05".
    static std::string TimeText(float seconds);
    // One to three stars by the whole seconds of the clock.
    static int StarsForTime(float seconds);
    // The part of the road covered, within 0 to 1 even after a throw back behind the start
    // or for a finish line at the start.
    static float ProgressFraction(float remaining, float total);
    // The lane a new enemy of template k takes: 0 only at the sides, 1 anywhere, 2 and
    // later only in the middle. Draws from the shared generator.
    static int SpawnLaneIndex(int templateIndex);

    void FixedUpdate() override;
    void OnCollisionEnter(const Collision2D& collision) override;
    void OnTriggerEnter(Collider2D& other) override;

protected:
    void SetUpMinigame() override;
    void StartMinigame() override;
    void UpdateMinigame() override;
    void OnPaused() override;
    void OnResumed() override;
    std::vector<HandLesson> HowToPlayLessons() override;
    bool AwaitsPlayerInput() const override { return !finishLineCrossed; }

private:
    Routine StartUp();
    void ReadArrowKeys();
    void WriteClock();
    void SpawnEnemies();
    void Crash(float contactX);
    void Finish();
    void ShowArrow(Image* image, bool pressed) const;
    float ClampToRoad(float x) const;

    Rigidbody2D* body = nullptr;
    Collider2D* ownCollider = nullptr;
    RoutineHandle recovery;
    RoutineHandle animSpeedRamp;
};
