/*
 * Runs one race from the countdown to the end card. StartUp counts down and sets gameStarted; from
 * then on UpdateMinigame keeps the clock and spawns enemies, while FixedUpdate turns currentSpeed
 * and the arrow flags into velocity. A collision leads to Crash, which holds the racer until
 * ResetAfterHit lets it speed up again; entering the finish line leads to Finish, which slows it
 * down and shows the result. The flags gameStarted, hit and finishLineCrossed decide which of
 * these may act, and the routines share currentSpeed with FixedUpdate.
 */
#include "game/minigames/racing/Game1RacingPlayerController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/racing/Game1RacingCameraController.h"
#include "game/minigames/racing/Game1RacingSoundManager.h"
#include "game/services/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
// Far beyond any race; keeps the clock's arithmetic in range whatever the time.
constexpr float kLongestClock = 99.0F * 60.0F + 59.0F;
constexpr float kSecondLineAlpha = 1.0F;

// Fractions are dropped, so 83.9 becomes 83. Clamping comes before the cast because converting a
// float outside int's range is undefined.
int WholeSeconds(float seconds) { return static_cast<int>(std::clamp(seconds, 0.0F, kLongestClock)); }
}  // namespace

Game1RacingPlayerController::Game1RacingPlayerController() : MinigameFrame(MinigameFrameSettings::Racing()) {}

// 83.9 seconds gives "1:23"; the longest clock gives "99:59".
std::string Game1RacingPlayerController::TimeText(float seconds) {
    const int whole = WholeSeconds(seconds);
    return fmt::format("{0}:{1:02}", whole / 60, whole % 60);
}

// Stars go by the whole seconds the clock shows, so a time a fraction over a limit still earns
// that limit's stars.
int Game1RacingPlayerController::StarsForTime(float seconds) {
    const int whole = WholeSeconds(seconds);
    if (whole <= kThreeStarsUpTo) return 3;
    return whole <= kTwoStarsUpTo ? 2 : 1;
}

float Game1RacingPlayerController::ProgressFraction(float remaining, float total) {
    // Written as a negated comparison so that a NaN total is caught as well as zero or less; all
    // of these give a full bar. Otherwise 30 left of 120 gives 0.75.
    if (!(total > 0.0F) || !std::isfinite(remaining)) return 1.0F;
    return std::clamp(1.0F - remaining / total, 0.0F, 1.0F);
}

// Template 0 keeps to the sides: draws 0 to 50 go left and 51 to 99 right. Template 1 may take any
// lane, with 34 draws in 100 for the left and 33 for each of the others. Every other template runs
// in the middle.
int Game1RacingPlayerController::SpawnLaneIndex(int templateIndex) {
    if (templateIndex == 0) return Random::Range(0, 100) > 50 ? kRightLane : kLeftLane;
    if (templateIndex == 1) {
        const int draw = Random::Range(0, 100);
        if (draw < 34) return kLeftLane;
        return draw < 67 ? kMiddleLane : kRightLane;
    }
    return kMiddleLane;
}

void Game1RacingPlayerController::SetUpMinigame() {
    animator = gameObject().GetComponent<Animator>();
    audioSource = gameObject().GetComponent<AudioSource>();
    body = gameObject().GetComponent<Rigidbody2D>();
    ownCollider = gameObject().GetComponent<Collider2D>();
    if (timerBar != nullptr && timerBar->childCount() > kSecondsOneChild) {
        minutes = timerBar->GetChild(kMinutesChild).gameObject().GetComponent<Text>();
        secondsTen = timerBar->GetChild(kSecondsTenChild).gameObject().GetComponent<Text>();
        secondsOne = timerBar->GetChild(kSecondsOneChild).gameObject().GetComponent<Text>();
    } else {
        Log::Error("Racing clock texts not found");
    }
    hit = false;
    mainCamera = Camera::Main();
    currentSpeed = 0.0F;
    // The animation stands still until ResetAnimSpeed raises its speed.
    if (animator != nullptr) animator->SetSpeed(0.0F);
    if (finishLine != nullptr) {
        // Measured before the racer moves, this is the whole race, against which the progress bar
        // compares what is left.
        distanceToFinish = finishLine->position().y - transform().position().y;
    } else {
        Log::Error("Racing finish line not found");
    }
    currentDistanceToFinish = distanceToFinish;
}

void Game1RacingPlayerController::StartMinigame() { StartRoutine(StartUp()); }

Routine Game1RacingPlayerController::StartUp() {
    co_await WaitSeconds(kCountdownDelaySeconds);
    if (countdownText != nullptr) {
        countdownText->SetActive(true);
        if (auto* countdown = countdownText->GetComponent<Animator>()) countdown->SetTrigger("Start");
    }
    Game1RacingSoundManager::Get().PlayThreeSound();
    co_await WaitSeconds(kCountdownStepSeconds);
    Game1RacingSoundManager::Get().PlayTwoSound();
    co_await WaitSeconds(kCountdownStepSeconds);
    Game1RacingSoundManager::Get().PlayOneSound();
    co_await WaitSeconds(kCountdownStepSeconds);
    Game1RacingSoundManager::Get().PlayGoSound();
    // The clock and the spawning start here, while the racer is still standing, so the getaway
    // counts towards the time.
    gameStarted = true;
    // The getaway is a recovery from standing: the racer sets off one second after "go".
    recovery = StartRoutine(ResetAfterHit(kCrashSeconds));
}

void Game1RacingPlayerController::UpdateMinigame() {
    // Arrows are read even before the start, so one held through the countdown steers as soon as
    // the racer may move.
    ReadArrowKeys();
    if (finishLineCrossed || !gameStarted) return;
    // Counting stops with finishLineCrossed, so the slowing down after the line does not add to
    // the result.
    timePlayed += Time::DeltaTime();
    WriteClock();
    SpawnEnemies();
}

void Game1RacingPlayerController::ReadArrowKeys() {
    // A release is the racer's at any time: it can only stop a lane change.
    if (PlayKeyDown(eKey::LEFT)) LeftArrowPressed();
    if (Input::GetKeyUp(eKey::LEFT)) LeftArrowReleased();
    if (PlayKeyDown(eKey::RIGHT)) RightArrowPressed();
    if (Input::GetKeyUp(eKey::RIGHT)) RightArrowReleased();
}

void Game1RacingPlayerController::WriteClock() {
    // 83 seconds puts 1 in minutes, 2 in the tens and 3 in the ones; the two-digit padding
    // guarantees both characters exist.
    const int whole = WholeSeconds(timePlayed);
    const std::string seconds = fmt::format("{0:02}", whole % 60);
    if (minutes != nullptr) minutes->text = std::to_string(whole / 60);
    if (secondsTen != nullptr) secondsTen->text = seconds.substr(0, 1);
    if (secondsOne != nullptr) secondsOne->text = seconds.substr(1, 1);
}

void Game1RacingPlayerController::SpawnEnemies() {
    // The timer is set back on every frame of a crash, so the hold only starts to run out once the
    // racer has recovered.
    if (hit) timerToSpawnEnemy = kSpawnHoldAfterCrash;
    timerToSpawnEnemy -= Time::DeltaTime();
    if (!(timerToSpawnEnemy < 0.0F)) return;
    timerToSpawnEnemy = Random::Range(kSpawnMinSeconds, kSpawnMaxSeconds);
    // The lanes must reach as far as kRightLane, because SpawnLaneIndex may return it.
    if (enemies.empty() || lanes.size() <= static_cast<std::size_t>(kRightLane) || mainCamera == nullptr)
        return;
    // The upper bound is exclusive, so k is a valid index. It chooses both the template and the
    // rule for its lane.
    const int k = Random::Range(0, static_cast<int>(enemies.size()));
    const float top = mainCamera->ViewBounds().max.y;
    GameObject* lane = lanes[static_cast<std::size_t>(SpawnLaneIndex(k))];
    if (lane == nullptr) return;
    // The lane is passed as the parent because the enemy reads its lane's name from there. It
    // appears above the top of the view, so it does not pop up on screen.
    GameObject::Instantiate(enemies[static_cast<std::size_t>(k)],
                            {lane->transform().position().x, top + kSpawnAboveView, 0.0F}, {}, lane);
}

float Game1RacingPlayerController::ClampToRoad(float x) const {
    return std::clamp(x, -roadHalfWidth, roadHalfWidth);
}

void Game1RacingPlayerController::FixedUpdate() {
    // This comes before the early return so that the engine sound also drops when the racer is
    // stopped.
    ChangePitch();
    const float dt = Time::DeltaTime();
    const Vector3 position = transform().position();
    // Brings the racer back if something other than the velocity below has put it off the road.
    if (ClampToRoad(position.x) != position.x)
        transform().SetPosition({ClampToRoad(position.x), position.y, position.z});
    if (!gameStarted || hit) {
        // During a crash the tween moves the racer, so any velocity left in the body would pull
        // against it.
        if (body != nullptr) body->SetVelocity({});
        return;
    }
    Vector3 velocity = transform().up() * currentSpeed;
    // Left wins when both arrows are held.
    if (moveLeft) {
        velocity.x -= sidewaySpeed;
    } else if (moveRight) {
        velocity.x += sidewaySpeed;
    }
    // The step lands the racer at the road's edge at most, never beyond it.
    const float x = transform().position().x;
    // The wanted step is clamped and turned back into a speed. With a half width of 2, x at 1.95,
    // a sideways speed of 5 and a step of 0.02, the racer would reach 2.05; it is held to 2, so
    // the speed becomes 2.5. A zero step is skipped to avoid dividing by it.
    if (dt > 0.0F) velocity.x = (ClampToRoad(x + velocity.x * dt) - x) / dt;
    if (body != nullptr) {
        body->SetVelocity(velocity.XY());
    } else {
        transform().Translate(velocity * dt);
    }
    if (!finishLineCrossed && finishLine != nullptr) {
        currentDistanceToFinish = finishLine->position().y - transform().position().y;
        UpdateProgressBar();
    }
}

void Game1RacingPlayerController::ChangePitch() {
    // The speed itself serves as the pitch, up to kMaxPitch, so the sound rises as the racer
    // gathers pace.
    if (audioSource != nullptr) audioSource->SetPitch(std::clamp(currentSpeed, 0.0F, kMaxPitch));
}

void Game1RacingPlayerController::UpdateProgressBar() {
    SetProgressFraction(ProgressFraction(currentDistanceToFinish, distanceToFinish));
}

void Game1RacingPlayerController::OnCollisionEnter(const Collision2D& collision) {
    // Past the line the collider is off; contacts of that same step no longer count.
    if (finishLineCrossed) return;
    // Without a contact point the racer's own x is passed, which Crash treats as a hit from the
    // left.
    Crash(collision.contactCount() > 0 ? collision.GetContact(0).point.x : transform().position().x);
}

void Game1RacingPlayerController::Crash(float contactX) {
    Game1RacingSoundManager::Get().PlayHitSound();
    // One recovery at a time: a contact during a crash starts the crash afresh from where the
    // racer is, upright, instead of running a second recovery beside the first.
    StopRoutine(recovery);
    // The animation ramp is a separate routine from the recovery and would otherwise go on raising
    // the speed that is set to 0 below.
    StopRoutine(animSpeedRamp);
    Tween::KillAll(gameObject());
    // Done after the old tweens are killed, since a running shake could turn the racer again.
    transform().SetRotation(Quaternion::Identity());
    hit = true;
    if (animator != nullptr) animator->SetSpeed(0.0F);
    currentSpeed = 0.0F;
    if (body != nullptr) body->SetVelocity({});

    const Vector3 position = transform().position();
    // The racer is thrown away from the contact: hit on its right side it goes left, otherwise
    // right.
    const float away = contactX > position.x ? -kThrowSideways : kThrowSideways;
    // Clamping keeps the landing on the road. The throw back moves the racer away from the finish,
    // so the progress bar can drop after a crash.
    const Vector3 landing{ClampToRoad(position.x + away), position.y - kThrowBack, 0.0F};
    Tween::Move(transform(), landing, kCrashSeconds).SetEase(eEase::OUT_QUART);
    Tween::ShakeRotation(transform(), kCrashSeconds, Vector3(kShakeDegrees, kShakeDegrees, kShakeDegrees),
                         kShakeVibrato, kShakeRandomness, true);
    // The wait equals the length of both tweens, so control returns as the throw ends. The handle
    // is kept for the next crash to stop.
    recovery = StartRoutine(ResetAfterHit(kCrashSeconds));
}

Routine Game1RacingPlayerController::ResetAfterHit(float seconds) {
    co_await WaitSeconds(seconds);
    // FixedUpdate drives along the racer's own up direction, so any tilt left by the shake would
    // send it off at an angle.
    transform().SetRotation(Quaternion::Identity());
    hit = false;
    currentSpeed = 0.0F;
    // A racer that has crossed the line by now must stay slow, so no new acceleration starts.
    if (finishLineCrossed) co_return;
    // Kept in a field so that both Crash and Finish can stop the ramp.
    animSpeedRamp = StartRoutine(ResetAnimSpeed());
    // The last step stops at the cruising speed rather than overshoot it and cruise faster.
    while (currentSpeed < speed && !finishLineCrossed) {
        currentSpeed = std::min(speed, currentSpeed + kAcceleration * Time::DeltaTime());
        co_await NextFrame();
    }
}

Routine Game1RacingPlayerController::ResetAnimSpeed() {
    while (animator != nullptr && animator->speed() < 1.0F) {
        // The step is both the amount added and the seconds waited, so going from 0 to full speed
        // takes about one second whatever its value: a step of 0.1 would mean ten steps of 0.1
        // seconds.
        animator->SetSpeed(std::min(1.0F, animator->speed() + kAnimSpeedStep));
        co_await WaitSeconds(kAnimSpeedStep);
    }
}

void Game1RacingPlayerController::OnTriggerEnter(Collider2D& other) {
    // Only the finish line ends the race, and only the first time the racer enters it.
    if (finishLineCrossed || finishLine == nullptr || &other.gameObject() != &finishLine->gameObject())
        return;
    Finish();
}

void Game1RacingPlayerController::Finish() {
    Game1RacingSoundManager::Get().PlayFinishSound();
    // This flag also ends the acceleration loop in ResetAfterHit, which would otherwise work
    // against the slowing down. gameStarted stays true, so FixedUpdate keeps rolling the racer
    // past the line.
    finishLineCrossed = true;
    if (mainCamera != nullptr) {
        if (auto* follow = mainCamera->gameObject().GetComponent<Game1RacingCameraController>())
            follow->following = false;
    }
    // With the collider off, the racer cannot crash into an enemy while it rolls out.
    if (ownCollider != nullptr) ownCollider->SetEnabled(false);
    // The slowing-down alone governs the animation from here.
    StopRoutine(animSpeedRamp);
    StartRoutine(StopGameAfterFinish());
}

Routine Game1RacingPlayerController::StopGameAfterFinish() {
    // Skipped at once if the racer is already standing. FixedUpdate turns each lower value into
    // movement.
    while (currentSpeed > 0.0F) {
        const float dt = Time::DeltaTime();
        // Never below 0, so that the last step does not carry the racer backwards.
        currentSpeed = std::max(0.0F, currentSpeed - kAcceleration * dt);
        if (animator != nullptr) animator->SetSpeed(std::max(0.0F, animator->speed() - dt));
        co_await NextFrame();
    }
    currentSpeed = 0.0F;
    co_await WaitSeconds(kEndPanelDelaySeconds);
    // From here FixedUpdate holds the body still and returns before it reads the arrows.
    gameStarted = false;
    if (endPanel != nullptr) endPanel->SetActive(true);
    SoundManager::Get().PlayCameraSlideSound();
    if (Text* headline = Headline())
        headline->text = Translation::Format(_("Your Time: {0}"), TimeText(timePlayed));
    // The three-star time is written now, but its alpha is set only after kSecondLineDelaySeconds,
    // at the end of this routine.
    Text* secondLine = EndCardText(MinigameFrameSettings::kSecondLineIndex);
    if (secondLine != nullptr)
        secondLine->text =
            Translation::Format(P_("{0} Star at: {1}", "{0} Stars at: {1}", 3), 3, kThreeStarsTime);
    // The stars, the saved result and the headline all come from timePlayed, which no longer
    // changes after the line.
    const int stars = StarsForTime(timePlayed);
    // Every race reaches the line; one in three-star time counts as won.
    RecordEnd(PlayStats::eMinigame::RACING, stars == 3 ? PlayStats::eOutcome::WON : PlayStats::eOutcome::LOST,
              WholeSeconds(timePlayed));
    SetStarParameter(stars == 3 ? "3star" : (stars == 2 ? "2star" : "1star"));
    StartStarRoutine(stars);
    co_await WaitSeconds(kSecondLineDelaySeconds);
    if (secondLine != nullptr) secondLine->color.a = kSecondLineAlpha;
}

void Game1RacingPlayerController::OnPaused() {
    // Stops the racer's own source while the game is paused; OnResumed lets it go on from the same
    // place.
    if (audioSource != nullptr) audioSource->Pause();
}

void Game1RacingPlayerController::OnResumed() {
    if (audioSource != nullptr) audioSource->UnPause();
}

void Game1RacingPlayerController::ShowArrow(Image* image, bool pressed) const {
    if (image != nullptr) image->sprite = pressed ? arrowPressedSprite : arrowReleasedSprite;
}

// A press only sets the flag and the picture; FixedUpdate does the moving for as long as the flag
// stays set.
void Game1RacingPlayerController::RightArrowPressed() {
    moveRight = true;
    ShowArrow(rightButtonImage, true);
}

void Game1RacingPlayerController::RightArrowReleased() {
    moveRight = false;
    ShowArrow(rightButtonImage, false);
}

void Game1RacingPlayerController::LeftArrowPressed() {
    moveLeft = true;
    ShowArrow(leftButtonImage, true);
}

void Game1RacingPlayerController::LeftArrowReleased() {
    moveLeft = false;
    ShowArrow(leftButtonImage, false);
}

// The hand shows holding the right arrow first, then the left. Each lesson carries a function that
// works out the button's box when it is called, so the box fits the layout at that moment; a
// missing button gives no box.
std::vector<HandLesson> Game1RacingPlayerController::HowToPlayLessons() {
    const auto arrowBox = [](Image* arrow) {
        return [arrow]() -> std::optional<Rect> {
            return arrow != nullptr ? HowToPlayHand::ScreenBoxOf(&arrow->gameObject()) : std::nullopt;
        };
    };
    return {{eHandGesture::HOLD, arrowBox(rightButtonImage), {}},
            {eHandGesture::HOLD, arrowBox(leftButtonImage), {}}};
}
