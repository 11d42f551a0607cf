/*
 * Moves the player by rule instead of by forces: each physics step either walks it round the
 * planet found by a downward ray or flies it straight along its own up. A contact ends a flight
 * and picks the walking side; the ray of a later step then counts the landing, makes the planet
 * ahead and allows the next jump. The flags grounded, jumping, canJump and outOfBounds carry this
 * state between the physics, input and routine code. A flight that leaves the view costs a life
 * and returns the player to the planet it left, while winning and losing both finish in one
 * delayed end-panel routine.
 */
#include "game/minigames/planets/Game3PlanetsPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/minigames/planets/Game3PlanetsCamera.h"
#include "game/minigames/planets/Game3PlanetsPlanet.h"
#include "game/minigames/planets/Game3PlanetsSoundManager.h"
#include "game/services/SoundManager.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {
// Both names must match the scene's objects exactly: a princess holder with another name would be
// collected like a coin, and a tap on a renamed pause button would also jump.
constexpr std::string_view kPrincessHolderName = "PrincessHolder";
constexpr std::string_view kPauseButtonName = "PauseButton";
constexpr float kShakeDelaySeconds = 2.0F;
constexpr float kShakeSeconds = 6.0F;
constexpr float kShakeStrength = 20.0F;
constexpr int kShakeVibrato = 15;
constexpr float kShakeRandomness = 35.0F;

// Turns the player upright on a surface: its up along the normal.
Quaternion UprightOn(Vector2 normal) {
    // A normal of (0, 1) gives 0 degrees, (1, 0) gives -90 and (-1, 0) gives 90, so the player's
    // up follows the normal all the way round.
    return Quaternion::AngleZ(std::atan2(-normal.x, normal.y) * 180.0F / std::numbers::pi_v<float>);
}

// Climbs from the object through its parents, so a hit on a picture or label inside the button
// counts as the button. A null object gives false.
bool IsNamedOrInside(const GameObject* object, std::string_view name) {
    for (; object != nullptr; object = object->parent()) {
        if (object->name() == name) return true;
    }
    return false;
}
}  // namespace

Game3PlanetsPlayer::Game3PlanetsPlayer() : MinigameFrame(MinigameFrameSettings::Planets()) {}

void Game3PlanetsPlayer::SetUpMinigame() {
    currentSpeed = speed1;
    starParticlesTimer = Random::Range(starParticlesMinTime, starParticlesMaxTime);
    audioSource = gameObject().GetComponent<AudioSource>();
    body = gameObject().GetComponent<Rigidbody2D>();
    animator = gameObject().GetComponentInChildren<Animator>();
}

void Game3PlanetsPlayer::StartMinigame() {
    direction = {-1.0F, 0.0F, 0.0F};
    if (gameObject().childCount() > kPiggyChild)
        spriteRenderer = gameObject().GetChild(kPiggyChild).GetComponent<SpriteRenderer>();
    camera = Camera::Main();
    cam = camera != nullptr ? camera->gameObject().GetComponent<Game3PlanetsCamera>() : nullptr;
    // Standing from the start lets the first ray find the starting planet. As currentPlanet is
    // still null, that planet runs through Land and counts as the first landing.
    grounded = true;
    // Two landings are the least that work: the first makes the last planet and the second reaches
    // it. The floor also keeps UpdateProgressBar from dividing by zero.
    if (stageLength < kShortestStage) {
        Log::Error("Planets stage of " + std::to_string(stageLength) + " landings is too short; using " +
                   std::to_string(kShortestStage));
        stageLength = kShortestStage;
    }
    planetsLeft = stageLength;
    StartRoutine(ShowFirstLandingOnTheBar());
}

Routine Game3PlanetsPlayer::ShowFirstLandingOnTheBar() {
    // The first landing comes with the first physics step, before the bar's width is known.
    co_await NextFrame();
    MeasureProgressBarWidth();
    UpdateProgressBar();
}

void Game3PlanetsPlayer::UpdateMinigame() {
    if (paused) return;
    const bool spacePressed = PlayKeyDown(eKey::SPACE);
    UpdateStarParticles();
    // A tap anywhere is a jump, so one that opens the pause panel has to be left out here.
    const bool tapped = Input::GetMouseButtonDown() && !TapIsOnPauseButton();
    if (tapped || spacePressed) Jump();
}

void Game3PlanetsPlayer::UpdateStarParticles() {
    // Each play uses up one of the count, 3 by default, and draws a new wait of 15 to 30 s; after
    // the last one the timer no longer runs.
    if (starParticlesPlayCount <= 0) return;
    starParticlesTimer -= Time::DeltaTime();
    if (starParticlesTimer >= 0.0F) return;
    if (starParticles != nullptr) {
        starParticles->Stop();
        starParticles->Play();
    }
    --starParticlesPlayCount;
    starParticlesTimer = Random::Range(starParticlesMinTime, starParticlesMaxTime);
}

bool Game3PlanetsPlayer::TapIsOnPauseButton() const {
    for (const GameObject* hit : EventSystem::RaycastAll(Input::PrimaryPointerPosition())) {
        if (IsNamedOrInside(hit, kPauseButtonName)) return true;
    }
    return false;
}

// One jump per landing: canJump is cleared here and comes back from Land, from a contact with the
// planet already counted, or from FailSequence. Clearing grounded stops the ray from pulling the
// player back to the surface. currentPlanet stays set, because a failed flight returns there and
// the next landing is recognised by comparing with it.
bool Game3PlanetsPlayer::Jump() {
    if (!canJump) return false;
    if (audioSource != nullptr) audioSource->Stop();
    Game3PlanetsSoundManager::Get().PlayPlayerJumpSound();
    canJump = false;
    jumping = true;
    grounded = false;
    gameObject().SetParent(nullptr);
    if (currentPlanet != nullptr) currentPlanet->PlayerJumpedOff();
    return true;
}

void Game3PlanetsPlayer::FixedUpdate() {
    // Contacts may push the body; the player moves only as the rules below say.
    if (body != nullptr) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0F);
    }
    const float dt = Time::FixedDeltaTime();
    if (grounded) {
        // Starts at the player's centre, 0.45 above the surface, and reaches 2 units along its own
        // down, so it works on every side of the planet.
        const RaycastHit2D hit = Physics2D::Raycast(transform().position().XY(), -transform().up().XY(),
                                                    kRayLength, Game3PlanetsPlanet::kLayerMask);
        auto* below = hit ? hit.collider->gameObject().GetComponent<Game3PlanetsPlanet>() : nullptr;
        if (below != nullptr) {
            if (below != currentPlanet) Land(*below);
            // Snapping to the surface before each step keeps the walk on the circle: the step
            // itself is a straight line along the tangent, and the next ray takes out the small
            // drift. At speed 1.5 a step of 0.02 s covers 0.03 units.
            StandOn(hit.point, hit.normal);
            transform().Translate(transform().right() * (direction.x * currentSpeed * dt));
        }
    }
    // The rotation isn't touched in flight, so the path is a straight line at 5 units per second.
    // Stopping once outOfBounds is set also keeps the test below from starting a second
    // FailSequence.
    if (jumping && !outOfBounds) {
        transform().Translate(transform().up() * (kJumpSpeed * dt));
        CheckIfOutOfBounds();
    }
}

void Game3PlanetsPlayer::StandOn(Vector2 surfacePoint, Vector2 normal) {
    const Vector2 at = surfacePoint + normal * kStandHeight;
    transform().SetPosition({at.x, at.y, 0.0F});
    transform().SetRotation(UprightOn(normal));
}

// Runs once per new planet, from the ray in FixedUpdate. With a stage of 35, the first landing
// leaves 34, the 34th leaves 1 and makes the last planet, and the 35th leaves 0 and makes nothing.
// On entry the planet field still holds the one left behind, or null at the first landing.
void Game3PlanetsPlayer::Land(Game3PlanetsPlanet& landed) {
    currentPlanet = &landed;
    if (planet != nullptr) planet->DisableCollider();
    --planetsLeft;
    ++planetsGenerated;
    // Needs currentPlanet and planetsGenerated already updated, since both the enemy and the
    // landing's number decide the speed.
    ChangeSpeed();
    if (planetsLeft > 1) {
        planet = &landed;
        landed.GenerateNewPlanet();
        landed.StartTimer();
    } else if (planetsLeft == 1) {
        planet = &landed;
        landed.GenerateLastPlanet();
        landed.StartTimer();
    } else {
        planet = nullptr;
    }
    UpdateProgressBar();
    if (cam != nullptr) cam->SnapToPlanet(landed.gameObject());
    gameObject().SetParent(&landed.gameObject());
    // Only now, with the landing counted, may the player jump on.
    canJump = planetsLeft > 0;
}

// Ends the flight but doesn't count the landing: canJump stays false on a new planet until the ray
// has found it and Land has run.
void Game3PlanetsPlayer::OnCollisionEnter(const Collision2D& collision) {
    auto* landed = collision.gameObject().GetComponent<Game3PlanetsPlanet>();
    if (landed == nullptr) return;
    if (audioSource != nullptr && !princessReached) audioSource->Play();
    jumping = false;
    // Once the princess is reached, a further contact must not set the player walking again.
    grounded = !princessReached;
    if (collision.contactCount() > 0) {
        const ContactPoint2D& contact = collision.GetContact(0);
        // The player arrives with its down still pointing back along the flight. Turning it to the
        // contact's normal aims the next ray at the new planet.
        StandOn(contact.point, contact.normal);
    }
    if (landed->gameObject().name() == Game3PlanetsPlanet::kLastPlanetName) {
        canJump = false;
        direction = {1.0F, 0.0F, 0.0F};
        if (spriteRenderer != nullptr) spriteRenderer->flipX = true;
        ShowEndPanel(kEndDelaySeconds);
        return;
    }
    const bool walksLeft = landed->RotateDir() > 0.0F;
    direction = {walksLeft ? -1.0F : 1.0F, 0.0F, 0.0F};
    if (spriteRenderer != nullptr) spriteRenderer->flipX = !walksLeft;
    // Back on the planet already counted (never a new landing): nothing is left to count.
    if (landed == currentPlanet) canJump = true;
}

// Whatever trigger isn't the princess holder is treated as a coin and destroyed, so a new kind of
// trigger the player can touch needs its own case before that.
void Game3PlanetsPlayer::OnTriggerEnter(Collider2D& other) {
    GameObject& touched = other.gameObject();
    if (touched.name() == kPrincessHolderName) {
        if (princessReached) return;
        princessReached = true;
        SoundManager::Get().PlayPiggyReachPrincessSound();
        if (audioSource != nullptr) audioSource->Stop();
        // Stops the walk in FixedUpdate. The end panel isn't asked for here: the contact with the
        // last planet has done that.
        grounded = false;
        canJump = false;
        if (touched.childCount() > Game3PlanetsPlanet::kPrincessHeartsIndex)
            touched.GetChild(Game3PlanetsPlanet::kPrincessHeartsIndex).SetActive(true);
        if (animator != nullptr) animator->SetSpeed(0.0F);
        return;
    }
    Game3PlanetsSoundManager::Get().PlayCoinSound();
    GameObject::Destroy(touched);
}

// The index must stay below the list's size, so this relies on the integer Range leaving out its
// upper bound. The list must not be empty.
float Game3PlanetsPlayer::PickSpeed(std::initializer_list<float> speeds) const {
    const int index = Random::Range(0, static_cast<int>(speeds.size()));
    return *(speeds.begin() + index);
}

// Picks by the landing's number, this one included: an active enemy or landings 1 to 3 give
// speed1, 4 to 10 the two slowest, 12 to 20 the three slowest, 21 to 30 all four. Landing 11 and
// those after 30 draw from the three fastest; that test must come before the one for 20, which
// would also take 11.
void Game3PlanetsPlayer::ChangeSpeed() {
    if ((currentPlanet != nullptr && currentPlanet->IsEnemyActive()) || planetsGenerated <= 3) {
        currentSpeed = speed1;
    } else if (planetsGenerated <= 10) {
        currentSpeed = PickSpeed({speed1, speed2});
    } else if (planetsGenerated == 11 || planetsGenerated > 30) {
        currentSpeed = PickSpeed({speed2, speed3, speed4});
    } else if (planetsGenerated <= 20) {
        currentSpeed = PickSpeed({speed1, speed2, speed3});
    } else {
        currentSpeed = PickSpeed({speed1, speed2, speed3, speed4});
    }
}

void Game3PlanetsPlayer::UpdateProgressBar() {
    // With a stage of 35 the first landing gives 1 - 34/35, about 0.03, and the last gives exactly
    // 1.
    const float fraction = 1.0F - static_cast<float>(planetsLeft) / static_cast<float>(stageLength);
    if (SetProgressFraction(fraction)) Game3PlanetsSoundManager::Get().PlayBarEndSound();
}

void Game3PlanetsPlayer::CheckIfOutOfBounds() {
    if (camera == nullptr) return;
    const auto corners = camera->NearPlaneCorners();
    cameraPosBottomLeft = corners[0];
    cameraPosTopRight = corners[2];
    const Vector3 at = transform().position();
    // The whole margin must be passed: with the view's right edge at x = 5, the player is gone
    // beyond x = 6.
    const bool gone = at.x + kOutOfBoundsMargin < cameraPosBottomLeft.x ||
                      at.x - kOutOfBoundsMargin > cameraPosTopRight.x ||
                      at.y + kOutOfBoundsMargin < cameraPosBottomLeft.y ||
                      at.y - kOutOfBoundsMargin > cameraPosTopRight.y;
    if (!gone) return;
    outOfBounds = true;
    Game3PlanetsSoundManager::Get().PlayPlayerOutOfScreenSound();
    StartRoutine(FailSequence());
}

// With no life left, outOfBounds stays set and the player stays where it is until the panel opens.
// Otherwise the flags return to walking, and as the ray then finds the same currentPlanet, Land
// doesn't run and no landing is counted twice.
Routine Game3PlanetsPlayer::FailSequence() {
    co_await WaitSeconds(kFailStepSeconds);
    LoseLife();
    if (lives <= 0) {
        ShowEndPanel(kLostEndDelaySeconds);
        co_return;
    }
    co_await WaitSeconds(kFailStepSeconds);
    Game3PlanetsSoundManager::Get().PlayPlayerAppearsBackSound();
    if (audioSource != nullptr) audioSource->Play();
    canJump = true;
    jumping = false;
    grounded = true;
    outOfBounds = false;
    if (currentPlanet == nullptr) co_return;
    gameObject().SetParent(&currentPlanet->gameObject());
    // Back on top of the planet it jumped from, standing clear of its surface.
    const Vector3 centre = currentPlanet->transform().position();
    transform().SetRotation({});
    // For a centre at (3, 2) and a surface radius of 1 this gives (3, 3.45).
    transform().SetPosition({centre.x, centre.y + currentPlanet->SurfaceRadius() + kStandHeight, 0.0F});
    if (currentPlanet->IsEnemyActive()) currentPlanet->StartTimer();
}

void Game3PlanetsPlayer::TimerExpired() {
    if (audioSource != nullptr) audioSource->Stop();
    grounded = false;
    canJump = false;
    // Zero lives make the end routine record a loss, without going through LoseLife.
    lives = 0;
    if (animator != nullptr) animator->SetSpeed(0.0F);
    // The shake starts after 2 s and lasts 6 s, so it is still going when the end panel opens at 6
    // s.
    Tween::ShakeRotation(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
        .SetDelay(kShakeDelaySeconds);
    ShowEndPanel(kEndDelaySeconds);
}

void Game3PlanetsPlayer::ShowEndPanel(float seconds) {
    if (ending) return;
    ending = true;
    StartRoutine(OpenEndPanelLater(seconds));
}

Routine Game3PlanetsPlayer::OpenEndPanelLater(float seconds) {
    co_await WaitSeconds(seconds);
    if (endPanel != nullptr) endPanel->SetActive(true);
    SoundManager::Get().PlayCameraSlideSound();
    ApplyThreeLivesRule();
    // The outcome is read after the wait, from the lives: none left means lost, whichever way the
    // run ended.
    RecordEnd(PlayStats::eMinigame::PLANETS, lives > 0 ? PlayStats::eOutcome::WON : PlayStats::eOutcome::LOST,
              FurthestPercent());
}

void Game3PlanetsPlayer::OnPaused() {
    if (audioSource != nullptr) audioSource->Stop();
    Game3PlanetsSoundManager::Get().PauseTimerSound();
    paused = true;
}

void Game3PlanetsPlayer::OnResumed() {
    // Only a walking piggy has its walking sound: not in flight, nor once it has stopped.
    if (audioSource != nullptr && grounded && !jumping) audioSource->Play();
    Game3PlanetsSoundManager::Get().ResumeTimerSound();
    paused = false;
}

void Game3PlanetsPlayer::OnLeavingFromPause() {
    // The way out may wait behind the loading panel, which runs the game's clock again: no
    // countdown may tick there, nor run out and free its enemy.
    if (currentPlanet != nullptr) currentPlanet->PlayerJumpedOff();
}

void Game3PlanetsPlayer::PlayEndPanelComingLoseSound() {
    Game3PlanetsSoundManager::Get().PlayEndPanelComingLoseSound();
}

void Game3PlanetsPlayer::PlayLifeLostSound() { Game3PlanetsSoundManager::Get().PlayLifeLostSound(); }

std::vector<HandLesson> Game3PlanetsPlayer::HowToPlayLessons() {
    // A tap anywhere jumps: the hand taps the open sky in the middle of the screen.
    return {{eHandGesture::TAP,
             []() -> std::optional<Rect> {
                 // Worked out at each call, so it follows the current screen size: 1000 by 2000
                 // pixels gives an area of 100 by 100 at (450, 900).
                 const auto width = static_cast<float>(Screen::Width());
                 const auto height = static_cast<float>(Screen::Height());
                 return Rect{width * 0.45F, height * 0.45F, width * 0.1F, height * 0.05F};
             },
             {}}};
}
