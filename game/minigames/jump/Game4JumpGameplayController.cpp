/*
 * Runs the jump climb: builds a course of block sets, moves the pig by tweens and judges each
 * landing with a ray cast downwards. jumpState controls the flow: a hop starts only in READY and
 * turns it to HOPPING, then JumpFinished leads to READY, ARRIVED or FALLING, and a fall ends in
 * READY again or in OUT_OF_LIVES. SetUpMinigame lays the course first, and StartUp unlocks the
 * controls after the countdown. instantiatedBlocks keeps the sets in climbing order, and its last
 * element is the finish for landings and progress. Arrival and the last lost life both end in
 * StartEndPanel.
 */
#include "game/minigames/jump/Game4JumpGameplayController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/minigames/jump/Game4JumpCameraController.h"
#include "game/minigames/jump/Game4JumpTemplates.h"
#include "game/minigames/jump/SoundManagerGame4Jump.h"
#include "game/services/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr float kShortRiseSeconds = 0.3F;
constexpr float kLongRiseSeconds = 0.4F;
constexpr float kShortDropSeconds = 0.2F;
constexpr float kLongDropSeconds = 0.3F;
constexpr float kHopFrameSeconds = 0.2F;
constexpr std::size_t kHopFrames = 4;

constexpr float kFallShakeSeconds = 1.0F;
constexpr float kFallShakeStrength = 0.1F;
constexpr int kFallShakeVibrato = 15;
constexpr float kShakeRandomness = 45.0F;
constexpr float kFallDropSeconds = 1.0F;
// Below the bottom edge, so that the pig leaves the view whole.
constexpr float kBelowScreen = 2.0F;

constexpr float kPrincessHopHeight = 1.0F;
constexpr float kPrincessHopSeconds = 0.25F;
constexpr float kPrincessFirstHop = 1.0F;
constexpr int kPrincessHopMoves = 6;
constexpr float kArrivalToEndPanel = 2.0F;

constexpr float kEnemyBelowSet = 2.0F;
constexpr float kEnemyRiseSeconds = 0.25F;
constexpr float kEnemyShakeSeconds = 2.0F;
constexpr float kEnemyShakeDegrees = 45.0F;
constexpr int kEnemyShakeVibrato = 5;
constexpr float kEnemySinkAfter = 2.5F;
// Counted from the start of the tweens: up by 0.25 s, shaking until 2.25 s, sinking from 2.5 to
// 2.75 s, removed at 3 s. A longer shake or sink needs a longer lifetime, or the enemy vanishes in
// mid-move.
constexpr float kEnemyLifetime = 3.0F;

void PlaySound(void (SoundManagerGame4Jump::*play)()) { (SoundManagerGame4Jump::Get().*play)(); }

Vector3 Below(Vector3 point, float height) { return {point.x, point.y - height, point.z}; }

// A set's last child marks where the pig is put back after a fall.
Transform& RespawnPointOf(GameObject& set) {
    // A set without children serves as its own marker.
    return set.childCount() > 0 ? set.GetChild(set.childCount() - 1).transform() : set.transform();
}
}  // namespace

Game4JumpGameplayController::Game4JumpGameplayController() : MinigameFrame(MinigameFrameSettings::Jump()) {}

void Game4JumpGameplayController::SetUpMinigame() {
    instantiatedBlocks.clear();
    colors = {Color::FromBytes(255, 255, 255), Color::FromBytes(251, 127, 216),
              Color::FromBytes(255, 253, 93), Color::FromBytes(76, 230, 255)};
    // Needs player in its starting place, since the first set is laid under it.
    GenerateBlocks();
    if (jump1 != nullptr) {
        jump1->onClick.AddListener([this] { PlayerJump(1); });
    } else {
        Log::Error("Button jump1 not found");
    }
    if (jump2 != nullptr) {
        jump2->onClick.AddListener([this] { PlayerJump(2); });
    } else {
        Log::Error("Button jump2 not found");
    }
    // Stays off until StartUp has finished counting down.
    SetJumpButtons(false);
    if (player != nullptr) playerRenderer = player->gameObject().GetComponentInChildren<SpriteRenderer>();
}

void Game4JumpGameplayController::StartMinigame() { StartRoutine(StartUp()); }

void Game4JumpGameplayController::UpdateMinigame() {
    // Keys go through PlayerJump like the buttons, so CanHop guards both ways of playing.
    if (PlayKeyDown(eKey::UP)) PlayerJump(1);
    if (PlayKeyDown(eKey::RIGHT)) PlayerJump(2);
}

void Game4JumpGameplayController::PlayEndPanelComingLoseSound() {
    PlaySound(&SoundManagerGame4Jump::PlayEndPanelComingLoseSound);
}

void Game4JumpGameplayController::PlayLifeLostSound() {
    PlaySound(&SoundManagerGame4Jump::PlayLifeLostSound);
}

std::size_t Game4JumpGameplayController::FinalTemplateIndex() const {
    // Needs at least one template, because size() - 1 wraps around on an empty list;
    // GenerateBlocks returns before calling this in that case. With fewer templates than
    // kFinalTemplate asks for, the last one is used.
    return std::min(kFinalTemplate, blockSetTemplates.size() - 1);
}

// Gives the extra single-block steps a set covers, one less than the number after the dash in its
// name; a name without such a mark counts as 0. Renaming a template therefore shifts the set that
// follows it.
int Game4JumpGameplayController::StepsInSet(std::string_view setName) {
    if (setName.find("-2") != std::string_view::npos) return 1;
    if (setName.find("-3") != std::string_view::npos) return 2;
    if (setName.find("-4") != std::string_view::npos) return 3;
    return 0;
}

Vector3 Game4JumpGameplayController::NextSetPosition(Vector3 previous, std::string_view previousName) const {
    const auto steps = static_cast<float>(StepsInSet(previousName));
    // After a set whose name contains "-3", the next one lies one set distance plus two block
    // distances further on, in x and in y alike.
    return {previous.x + setXdist + steps * singBlockXdist, previous.y + setYdist + steps * singBlockYdist,
            previous.z};
}

void Game4JumpGameplayController::GenerateBlocks() {
    if (blockSetTemplates.empty() || player == nullptr) {
        Log::Error("Game4JumpGameplayController has no block-set templates or no player: no course");
        return;
    }
    if (blockSetTemplates.size() <= kFinalTemplate) {
        Log::Error(fmt::format("Only {0} block-set templates: the last one is the final set",
                               blockSetTemplates.size()));
    }
    const std::int32_t sets = std::clamp(numberOfSets, kMinSets, kMaxSets);
    if (sets != numberOfSets) {
        Log::Error(fmt::format("numberOfSets {0} is out of {1} to {2}: the course has {3} sets", numberOfSets,
                               kMinSets, kMaxSets, sets));
    }
    GameObject* holder = blockSetHolder != nullptr ? &blockSetHolder->gameObject() : nullptr;
    // The pig's position is playerYoffset above the point it stands on, so this is the ground
    // under it.
    const Vector3 start = Below(player->position(), playerYoffset);
    Vector3 position = start;
    for (std::int32_t i = 0; i < sets; ++i) {
        // Drawn for the last set too, although its template is fixed, so every set takes one
        // template draw from the random sequence.
        const auto drawn =
            static_cast<std::size_t>(Random::Range(0, static_cast<int>(blockSetTemplates.size())));
        const std::size_t chosen = i == sets - 1 ? FinalTemplateIndex() : drawn;
        // Reads the name of the set before this one, so each set must be in the list before the
        // next is placed. The first stays at start.
        if (i > 0) position = NextSetPosition(position, instantiatedBlocks.back()->name());
        GameObject& set = GameObject::Instantiate(blockSetTemplates[chosen], position, {}, holder);
        instantiatedBlocks.push_back(&set);
        ChangeSetSprites(set);
        // The pig begins on the first set, which gives it a place to return to before any landing
        // and keeps a short hop inside that set from counting as a new one.
        if (i == 0) {
            currentBlockSet = &set;
            playerCurrBlockSet = &RespawnPointOf(set);
        }
    }
    GameObject& last = *instantiatedBlocks.back();
    finishPos = last.transform().position();
    totalDistance = Vector3::Distance(finishPos, start);
    if (princessTemplate) {
        // She stands on a particular block of the final set, or at the set's own origin when it
        // has too few children.
        const Vector3 stand =
            last.childCount() > Game4JumpTemplates::kPrincessBlockChild
                ? last.GetChild(Game4JumpTemplates::kPrincessBlockChild).transform().position()
                : last.transform().position();
        princess = &GameObject::Instantiate(princessTemplate, {stand.x, stand.y + kPrincessHeight, stand.z});
        ShowPrincessHearts(false);
    }
}

void Game4JumpGameplayController::ChangeSetSprites(GameObject& blockSet) {
    // Without pictures to choose from, the set keeps its own.
    if (blockSprites.empty()) return;
    const int picture = Random::Range(0, static_cast<int>(blockSprites.size()));
    Color tint = colors.empty() ? Color::White() : colors.front();
    // Only picture 1 gets a random tint; the others take the first colour, which is white. One
    // picture and one tint are used for the whole set, so its blocks match.
    if (picture == 1 && !colors.empty()) {
        tint = colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
    }
    for (SpriteRenderer* renderer : blockSet.GetComponentsInChildren<SpriteRenderer>()) {
        renderer->sprite = blockSprites[static_cast<std::size_t>(picture)];
        renderer->color = tint;
    }
}

Routine Game4JumpGameplayController::StartUp() {
    // The frame measures the bar's full width one frame after the start, so the fill is not set
    // before then.
    co_await NextFrame();
    SetProgressFraction(0.0F);
    co_await WaitSeconds(1.0F);
    // The words show as the voice says them.
    if (countdownText != nullptr) countdownText->SetActive(true);
    PlaySound(&SoundManagerGame4Jump::PlayGetReadySound);
    co_await WaitSeconds(2.0F);
    if (countdownText != nullptr) {
        countdownText->SetActive(true);
        if (auto* animator = countdownText->GetComponent<Animator>()) animator->SetTrigger("Start");
    }
    PlaySound(&SoundManagerGame4Jump::PlayThreeSound);
    co_await WaitSeconds(1.0F);
    PlaySound(&SoundManagerGame4Jump::PlayTwoSound);
    co_await WaitSeconds(1.0F);
    PlaySound(&SoundManagerGame4Jump::PlayOneSound);
    co_await WaitSeconds(1.0F);
    PlaySound(&SoundManagerGame4Jump::PlayGoSound);
    // Six seconds of waiting have passed by now. Without a course the state never becomes READY,
    // so no hop can start and JumpFinished never looks for the last element of an empty list.
    if (jumpState == eJumpState::COUNTDOWN && !instantiatedBlocks.empty()) {
        jumpState = eJumpState::READY;
        SetJumpButtons(true);
    }
}

void Game4JumpGameplayController::SetJumpButtons(bool on) {
    if (jump1 != nullptr) jump1->SetEnabled(on);
    if (jump2 != nullptr) jump2->SetEnabled(on);
}

// Also false while the pause panel shows, which keeps the arrow keys from starting a hop behind
// it.
bool Game4JumpGameplayController::CanHop() const {
    return jumpState == eJumpState::READY && player != nullptr &&
           (pausePanel == nullptr || !pausePanel->activeSelf());
}

void Game4JumpGameplayController::PlayerJump(int distance) {
    if (!CanHop() || (distance != 1 && distance != 2)) return;
    // Set before the routine starts, because the routine waits a frame: a second tap in that frame
    // is already refused.
    jumpState = eJumpState::HOPPING;
    SetJumpButtons(false);
    StartRoutine(PlayerJumpRoutine(distance));
}

Routine Game4JumpGameplayController::PlayerJumpRoutine(int distance) {
    co_await NextFrame();
    PlaySound(&SoundManagerGame4Jump::PlayJumpSound);
    const bool longHop = distance == 2;
    const float rise = longHop ? kLongRiseSeconds : kShortRiseSeconds;
    const float drop = longHop ? kLongDropSeconds : kShortDropSeconds;
    const auto steps = static_cast<float>(distance);
    // Every target comes from where the hop starts, so that no error gathers over a long
    // climb against the landing ray's small margin.
    const Vector3 start = player->position();
    const float landX = start.x + singBlockXdist * steps;
    const float landY = start.y + singBlockYdist * steps;
    // The camera climbs to the landing height whether or not a block is there; a miss is only
    // found out when the hop ends.
    if (cameraController != nullptr) cameraController->NextBlock(landY);
    Transform& pig = *player;
    // The rise covers half the distance and goes to one and a half times the landing height. A
    // long hop peaks one block across and three block heights up, then comes down at two and two.
    Tween::MoveX(pig, start.x + singBlockXdist * 0.5F * steps, rise).SetEase(eEase::LINEAR);
    // The drop is started from the end of the rise, and the landing check from the end of the
    // drop, so the ray is cast only once the pig is at its landing point.
    Tween::MoveY(pig, start.y + singBlockYdist * 1.5F * steps, rise)
        .SetEase(eEase::OUT_CUBIC)
        .OnComplete([this, &pig, landX, landY, drop] {
            Tween::MoveX(pig, landX, drop).SetEase(eEase::LINEAR);
            Tween::MoveY(pig, landY, drop).OnComplete([this] { StartRoutine(JumpFinished()); });
        });
    // Runs beside the tweens on its own timing and does not affect when the hop ends.
    StartRoutine(HopPictures());
}

Routine Game4JumpGameplayController::HopPictures() {
    for (std::size_t frame = 1; frame <= kHopFrames; ++frame) {
        ShowPlayerSprite(frame);
        co_await WaitSeconds(kHopFrameSeconds);
    }
    ShowPlayerSprite(0);
}

void Game4JumpGameplayController::ShowPlayerSprite(std::size_t index) {
    if (playerRenderer != nullptr && index < playerSprites.size())
        playerRenderer->sprite = playerSprites[index];
}

// The world height of the view's bottom edge at this moment; it changes as the camera climbs.
// Without a main camera it is 0.
float Game4JumpGameplayController::ScreenBottomY() {
    const Camera* camera = Camera::Main();
    return camera != nullptr ? camera->ViewportToWorldPoint({0.5F, 0.0F, 0.0F}).y : 0.0F;
}

Routine Game4JumpGameplayController::JumpFinished() {
    const Vector3 here = player->position();
    const RaycastHit2D hit = Physics2D::Raycast({here.x, here.y}, {0.0F, -1.0F}, kRayLength);
    // Hitting an object that belongs to no set of the course counts as a miss, just like hitting
    // nothing.
    GameObject* set = hit ? SetOf(hit.gameObject()) : nullptr;
    if (set == nullptr) {
        jumpState = eJumpState::FALLING;
        // Comes before the fall, so that the bottom edge read below stays put while the pig drops
        // past it.
        if (cameraController != nullptr) cameraController->StopFollowing();
        Tween::ShakePosition(*player, kFallShakeSeconds, kFallShakeStrength, kFallShakeVibrato,
                             kShakeRandomness, true);
        // The wait is split in two so that the fall sound comes halfway through the shake.
        co_await WaitSeconds(kFallShakeSeconds * 0.5F);
        PlaySound(&SoundManagerGame4Jump::PlayFallSound);
        co_await WaitSeconds(kFallShakeSeconds * 0.5F);
        Tween::MoveY(*player, ScreenBottomY() - kBelowScreen, kFallDropSeconds).SetEase(eEase::OUT_EXPO);
        co_await WaitSeconds(kFallDropSeconds);
        PlayerFellDown();
        co_return;
    }
    PlaySound(&SoundManagerGame4Jump::PlayLandSound);
    if (set == instantiatedBlocks.back()) {
        Arrive(here.y);
    } else {
        LandOnSet(*set);
    }
    // Uses the position taken before Arrive, which starts moving the pig. Any block of the last
    // set fills the bar, even one short of the point finishPos marks.
    SetProgressFraction(set == instantiatedBlocks.back() ? 1.0F : ProgressAt(here));
}

// Climbs from the object hit to the ancestor directly under the holder, then accepts it only if it
// is in the course. Without a holder, the sets are root objects and the same comparison with null
// finds them.
GameObject* Game4JumpGameplayController::SetOf(GameObject& object) const {
    const GameObject* holder = blockSetHolder != nullptr ? &blockSetHolder->gameObject() : nullptr;
    for (GameObject* node = &object; node != nullptr; node = node->parent()) {
        if (node->parent() == holder) {
            const bool inCourse = std::find(instantiatedBlocks.begin(), instantiatedBlocks.end(), node) !=
                                  instantiatedBlocks.end();
            return inCourse ? node : nullptr;
        }
    }
    return nullptr;
}

void Game4JumpGameplayController::LandOnSet(GameObject& set) {
    jumpState = eJumpState::READY;
    SetJumpButtons(true);
    // A new set is a different set, however many children it has: landing again inside the
    // set last reached changes nothing.
    if (&set == currentBlockSet) return;
    currentBlockSet = &set;
    // From here on, a fall puts the pig back on this set.
    playerCurrBlockSet = &RespawnPointOf(set);
    PossiblySpawnEnemy(playerCurrBlockSet->position());
}

void Game4JumpGameplayController::ShowPrincessHearts(bool shown) {
    if (princess != nullptr && princess->childCount() > Game4JumpTemplates::kPrincessHeartsChild)
        princess->GetChild(Game4JumpTemplates::kPrincessHeartsChild).SetActive(shown);
}

void Game4JumpGameplayController::Arrive(float landingY) {
    jumpState = eJumpState::ARRIVED;
    currentBlockSet = instantiatedBlocks.back();
    SoundManager::Get().PlayPiggyReachPrincessSound();
    // Hidden, not just disabled: no state follows ARRIVED, so they are not needed again.
    if (jump1 != nullptr) jump1->gameObject().SetActive(false);
    if (jump2 != nullptr) jump2->gameObject().SetActive(false);
    ShowPrincessHearts(true);
    for (int move = 0; move < kPrincessHopMoves; ++move) {
        // Even moves go up and odd ones return to the landing height, making three hops. They
        // start at 1, 1.25, 1.5 s and so on, and the last ends at 2.5 s.
        const float height = move % 2 == 0 ? landingY + kPrincessHopHeight : landingY;
        Tween::MoveY(*player, height, kPrincessHopSeconds)
            .SetEase(eEase::OUT_QUART)
            .SetDelay(kPrincessFirstHop + kPrincessHopSeconds * static_cast<float>(move));
    }
    Tween::Wait(gameObject(), kArrivalToEndPanel).OnComplete([this] { StartEndPanel(); });
}

float Game4JumpGameplayController::ProgressAt(Vector3 pigPosition) const {
    // Measured from the point the pig stands on, so that the final set fills the bar.
    if (totalDistance <= 0.0F) return 1.0F;
    const float left = Vector3::Distance(finishPos, Below(pigPosition, playerYoffset));
    // With 10 units in total and 4 left, the bar stands at 0.6. The clamp covers a pig further
    // from the finish than the start was.
    return std::clamp(1.0F - left / totalDistance, 0.0F, 1.0F);
}

void Game4JumpGameplayController::PlayerFellDown() {
    // Read before LoseLife, so the test below is on the old count: from 2 lives the climb goes on,
    // from 1 it ends.
    const std::int32_t before = lives;
    LoseLife();
    if (before > 1) {
        jumpState = eJumpState::READY;
        if (cameraController != nullptr) cameraController->following = true;
        SetJumpButtons(true);
        const Vector3 respawn = playerCurrBlockSet != nullptr ? playerCurrBlockSet->position() : finishPos;
        // The marker lies at the height of the ground, so the pig is raised by the same offset
        // that GenerateBlocks took away.
        player->SetPosition({respawn.x, respawn.y + playerYoffset, respawn.z});
        return;
    }
    // The pig stays out of view.
    jumpState = eJumpState::OUT_OF_LIVES;
    StartEndPanel();
}

void Game4JumpGameplayController::PossiblySpawnEnemy(Vector3 playerCurrPos) {
    // The chance is drawn before the list is checked, so a landing on a new set uses up this draw
    // even without enemies.
    if (Random::Range(0, 100) > kEnemyAtMost || enemies.empty()) return;
    const auto chosen = static_cast<std::size_t>(Random::Range(0, static_cast<int>(enemies.size())));
    GameObject& enemy =
        GameObject::Instantiate(enemies[chosen], {playerCurrPos.x + setXdist * 0.5F, ScreenBottomY(), 0.0F});
    StartRoutine(AnimateEnemy(&enemy, playerCurrPos));
}

Routine Game4JumpGameplayController::AnimateEnemy(GameObject* enemyObject, Vector3 playerCurrPos) {
    co_await NextFrame();
    PlaySound(&SoundManagerGame4Jump::PlayEnemyAppearSound);
    Transform& enemy = enemyObject->transform();
    const float startY = enemy.position().y;
    // Stops two units below the respawn point, so it appears beneath the course and not on it.
    Tween::MoveY(enemy, playerCurrPos.y - kEnemyBelowSet, kEnemyRiseSeconds).SetEase(eEase::IN_CUBIC);
    Tween::ShakeRotation(enemy, kEnemyShakeSeconds, Vector3{0.0F, 0.0F, kEnemyShakeDegrees},
                         kEnemyShakeVibrato, kShakeRandomness, true)
        .SetDelay(kEnemyRiseSeconds);
    // Returns to the height it came from, which was the bottom edge when it was created.
    Tween::MoveY(enemy, startY, kEnemyRiseSeconds).SetEase(eEase::IN_CUBIC).SetDelay(kEnemySinkAfter);
    co_await WaitSeconds(kEnemyLifetime);
    GameObject::Destroy(*enemyObject);
}

void Game4JumpGameplayController::StartEndPanel() {
    // Arriving and running out of lives cannot both happen, but one panel is all a climb
    // ever shows.
    if (endPanelStarted) return;
    endPanelStarted = true;
    StartRoutine(ShowEndPanel());
}

Routine Game4JumpGameplayController::ShowEndPanel() {
    co_await WaitSeconds(kEndPanelDelaySeconds);
    // Without a panel the routine stops here, and the result is not recorded either.
    if (endPanel == nullptr) co_return;
    endPanel->SetActive(true);
    ApplyThreeLivesRule();
    // The lives left decide the outcome: the climb runs out of them only by falling, so any left
    // here mean the pig arrived.
    RecordEnd(PlayStats::eMinigame::JUMP, lives > 0 ? PlayStats::eOutcome::WON : PlayStats::eOutcome::LOST,
              FurthestPercent());
}

std::vector<HandLesson> Game4JumpGameplayController::HowToPlayLessons() {
    const auto buttonBox = [](Button* button) {
        // The box is worked out each time the lesson asks for it, so it follows the button's
        // current place; a missing button gives no box.
        return [button]() -> std::optional<Rect> {
            return button != nullptr ? HowToPlayHand::ScreenBoxOf(&button->gameObject()) : std::nullopt;
        };
    };
    return {{eHandGesture::TAP, buttonBox(jump1), {}}, {eHandGesture::TAP, buttonBox(jump2), {}}};
}
