/*
 * Drives the duel as one timed chain. WalkIn, polled from Update, starts the walk and notes both
 * arrivals; then coroutines and delayed calls hand over to one another until EndLevelRPS is told
 * the level is won. A tapped sign locks the buttons, plays the hands and lets EnemyRPS decide the
 * round; a failed round unlocks them again, a win goes on to the stone and the princess. Steps
 * that run side by side are held together only by their delays, and win, playerBtnID and
 * failedAttempts carry the round between them.
 */
#include "game/maze/AnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/maze/EndLevelRPS.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"

#include <fmt/format.h>

#include <array>

namespace {
constexpr float kArrivalDistance = 0.1F;
// Indexed by sign. The pig's third clip is "animation-scissor" and the enemy's
// "animation-scissors"; the names must equal those SignAnimation gives the hands in
// DuelCharacters.cpp.
const std::array<const char*, 3> kPiggyHandAnimations{"animation-rock", "animation-paper",
                                                      "animation-scissor"};
const std::array<const char*, 3> kEnemyHandAnimations{"animation-rock", "animation-paper",
                                                      "animation-scissors"};

// Null is accepted here and in the helpers below, so a part absent from the scene skips its own
// step while the sounds and waits of the story run on.
void Trigger(Animator* animator, const std::string& trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

void Show(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void PlaySkeleton(SkeletonAnimation* skeleton, const std::string& animation) {
    if (skeleton != nullptr) skeleton->SetAnimation(0, animation, false);
}

bool IsNear(const Transform* mover, const Transform* target) {
    return mover != nullptr && target != nullptr &&
           Vector3::Distance(mover->position(), target->position()) < kArrivalDistance;
}

template <class T>
T* ComponentOf(const GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

std::size_t Index(int sign) { return static_cast<std::size_t>(sign); }
}  // namespace

// Adding kSigns keeps the left side of % from going negative. Rock against scissors is (0 - 2 + 3)
// % 3 = 1, a win; rock against paper gives 2, and equal signs give 0.
bool AnimationController::Beats(int sign, int other) { return (sign - other + kSigns) % kSigns == 1; }

// Steps one sign back round the circle, adding kSigns - 1 instead of subtracting: rock gives (0 +
// 2) % 3 = 2, scissors. Beats(sign, LosingTo(sign)) holds for the three signs.
int AnimationController::LosingTo(int sign) { return (sign + kSigns - 1) % kSigns; }

std::string AnimationController::RevealTrigger(int sign) {
    static const std::array<const char*, 3> kTriggers{"Rock", "Paper", "Scissors"};
    // The same string is the animator trigger and the argument of PlayRPSSound; at() throws for a
    // sign outside 0 to 2.
    return kTriggers.at(Index(sign));
}

void AnimationController::OnCreate() { theme = Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic"); }

void AnimationController::OnStart() {
    hasThemeParts = ChooseThemeParts();
    if (Camera* main = Camera::Main()) aspect = main->aspect();
    WireButtons();
    camera1Animator = camera1 != nullptr ? camera1->gameObject().GetComponent<Animator>() : nullptr;
    camera2Animator = camera2 != nullptr ? camera2->gameObject().GetComponent<Animator>() : nullptr;
    piggyHandSkeleton = ComponentOf<SkeletonAnimation>(piggyHand);
}

bool AnimationController::ChooseThemeParts() {
    const std::array<GameObject*, 3> holders{easyHolder, mediumHolder, hardHolder};
    const std::array<GameObject*, 3> hands{wolfHand, tazHand, dragonHand};
    const std::array<GameObject*, 3> backgrounds{backGroundEasy, backGroundMedium, backGroundHard};
    const int column = theme == "Classic" ? 0 : theme == "Enemies" ? 1 : theme == "Traps" ? 2 : -1;
    // The themes not played stay hidden for the whole scene: their pictures are not made.
    for (int index = 0; index < 3; ++index) {
        for (GameObject* part :
             {holders.at(Index(index)), hands.at(Index(index)), backgrounds.at(Index(index))}) {
            if (part != nullptr) part->SetPreparedAhead(index == column);
        }
    }
    // Leaves before the loop that shows the parts; WalkIn sees the false result and ends the level
    // without a duel.
    if (column < 0) {
        Log::Error("Theme " + theme + " has no duel; the level ends on the panel");
        return false;
    }
    for (int index = 0; index < 3; ++index) {
        Show(holders.at(Index(index)), index == column);
        Show(hands.at(Index(index)), index == column);
        Show(backgrounds.at(Index(index)), index == column);
    }
    if (column == 0) {
        if (piggyEasy == nullptr) Log::Info("PiggyEasy not found");
        if (wolfEasy == nullptr) Log::Info("WolfEasy not found");
        TakeThemeParts(piggyEasy, targetPiggyEasy, wolfEasy, targetWolfEasy, wolfHand, stoneEasy,
                       smashGroupEasy, eggGroupEasy, piggyPrincessParticlesEasy);
    } else if (column == 1) {
        if (piggyMedium == nullptr) Log::Info("PiggyMedium not found");
        if (tazMedium == nullptr) Log::Info("DragonMedium not found");
        TakeThemeParts(piggyMedium, targetPiggyMedium, tazMedium, targetTazMedium, tazHand, stoneMedium,
                       smashGroupMedium, eggGroupMedium, piggyPrincessParticlesMedium);
    } else {
        if (piggyHard == nullptr) Log::Info("PiggyHard not found");
        if (dragonHard == nullptr) Log::Info("DragonHard not found");
        TakeThemeParts(piggyHard, targetPiggyHard, dragonHard, targetDragonHard, dragonHand, stoneHard,
                       smashGroupHard, eggGroupHard, piggyPrincessParticlesHard);
    }
    return true;
}

void AnimationController::TakeThemeParts(GameObject* piggy, Transform* pigTarget, GameObject* enemy,
                                         Transform* enemyTarget, GameObject* hand, GameObject* stone,
                                         GameObject* smash, GameObject* eggs, GameObject* particles) {
    if (piggy != nullptr) {
        piggySkeleton = piggy->GetComponent<SkeletonAnimation>();
        piggyTransform = &piggy->transform();
        piggyAnimator = piggy->GetComponent<Animator>();
    }
    if (enemy != nullptr) {
        enemySkeleton = enemy->GetComponent<SkeletonAnimation>();
        enemyHandSkeleton = ComponentOf<SkeletonAnimation>(hand);
        enemyTransform = &enemy->transform();
        enemyAnimator = enemy->GetComponent<Animator>();
        terrainAnimator = ComponentOf<Animator>(enemy->parent());
    }
    stoneAnimator = ComponentOf<Animator>(stone);
    eggGroup = eggs;
    smashAnimator = ComponentOf<Animator>(smash);
    targetPiggy = pigTarget;
    targetEnemy = enemyTarget;
    piggyPrincessParticles = particles;
}

void AnimationController::WireButtons() {
    if (buttonRock != nullptr) buttonRock->onClick.AddListener([this] { RockClicked(); });
    if (buttonPaper != nullptr) buttonPaper->onClick.AddListener([this] { PaperClicked(); });
    if (buttonScissors != nullptr) buttonScissors->onClick.AddListener([this] { ScissorsClicked(); });
}

void AnimationController::Update() { WalkIn(); }

void AnimationController::WalkIn() {
    // The frame that uses up the pause still returns, so the walk starts on the next Update.
    if (pause > 0.0F) {
        pause -= Time::DeltaTime();
        Time::ExpectChangeIn(pause);
        return;
    }
    if (!hasThemeParts) {
        // Here moved only makes sure that LevelWon is called a single time, although Update keeps
        // calling WalkIn.
        if (!moved) {
            moved = true;
            if (auto* end = GameObject::FindObjectOfType<EndLevelRPS>()) end->LevelWon();
        }
        return;
    }
    if (!moved) {
        moved = true;
        Trigger(piggyAnimator, "Move");
        Trigger(enemyAnimator, "Move");
        PlaySkeleton(piggySkeleton, "animation");
        PlaySkeleton(enemySkeleton, "walk");
        SoundManager::Get().PlayEndPiggyWalk();
        SoundManager::Get().PlayEndEnemyWalk();
    }
    // Arrival is remembered, since the two may arrive on different frames and the pig walks on
    // later.
    if (IsNear(enemyTransform, targetEnemy)) enemyAtTarget = true;
    if (IsNear(piggyTransform, targetPiggy)) piggyAtTarget = true;
    // Without camerasAnimated the routine would start again on later frames, as both arrival flags
    // stay set.
    if (piggyAtTarget && enemyAtTarget && !camerasAnimated) {
        camerasAnimated = true;
        StartRoutine(AnimateCameras());
    }
}

Routine AnimationController::AnimateCameras() {
    Log::Info(fmt::format("Duel camera aspect {0}", aspect));
    if (Ads::instance != nullptr) Ads::instance->HideBanner();
    co_await WaitSeconds(1.0F);
    Trigger(camera1Animator, "Animate");
    Trigger(camera2Animator, "Animate");
    Trigger(duelControlsAnimator, "Animate");
    SoundManager::Get().PlayCameraSlideSound();
    // The first tap comes 1.0 + 0.5 = 1.5 seconds after the slide begins, once the duel view is in
    // front.
    if (LaunchOptions::Current().autoplay)
        Invoke(&AnimationController::AutoplayTap, kCameraSlideSeconds + kAutoplayPause);
}

void AnimationController::RockClicked() {
    SoundManager::Get().PlayRockSound();
    SignClicked(0);
}

void AnimationController::PaperClicked() {
    SoundManager::Get().PlayPaperSound();
    SignClicked(1);
}

void AnimationController::ScissorsClicked() {
    SoundManager::Get().PlayScissorsSound();
    SignClicked(2);
}

// Locks first, so that a second tap can't start another round while this one plays; after a failed
// round EnemyRPS schedules the unlock.
void AnimationController::SignClicked(int sign) {
    LockButtons();
    RPSButtonClicked(sign);
}

void AnimationController::LockButtons() {
    for (Button* button : {buttonRock, buttonPaper, buttonScissors}) {
        if (button != nullptr) button->interactable = false;
    }
}

void AnimationController::UnlockButtons() {
    for (Button* button : {buttonRock, buttonPaper, buttonScissors}) {
        if (button != nullptr) button->interactable = true;
    }
    if (LaunchOptions::Current().autoplay) Invoke(&AnimationController::AutoplayTap, kAutoplayPause);
}

void AnimationController::RPSButtonClicked(std::int32_t btnID) {
    PlaySkeleton(piggyHandSkeleton, kPiggyHandAnimations.at(Index(btnID)));
    StartRoutine(playRPSAnimation(0, RevealTrigger(btnID)));
    // Has to be set before EnemyRPS, which judges the round by it. The pig's routine may start
    // earlier because it reads win only after 2.3 seconds, by which time EnemyRPS has set it.
    playerBtnID = btnID;
    EnemyRPS();
}

void AnimationController::EnemyRPS() {
    int shown = Random::Range(0, kSigns);
    // A draw counts as failed too. Against the child's rock, 0 and 1 fail and 2 wins; once
    // failedAttempts is 2 the condition is false whatever was drawn, so the third round at the
    // latest is won.
    if (!Beats(playerBtnID, shown) && failedAttempts < kMaxFailedAttempts) {
        ++failedAttempts;
        win = false;
        // The losing path of playRPSAnimation ends at 3.5 seconds (0.3 + 0.7 + 0.3 + 1.0 + 1.2) by
        // putting the hands back, so a delay of 4.0 opens the buttons only after that.
        Invoke(&AnimationController::UnlockButtons, kUnlockDelay);
    } else {
        win = true;
        Invoke(&AnimationController::AnimateCamerasBack, kCamerasBackDelay);
        shown = LosingTo(playerBtnID);
    }
    PlaySkeleton(enemyHandSkeleton, kEnemyHandAnimations.at(Index(shown)));
    StartRoutine(playRPSAnimation(1, RevealTrigger(shown)));
}

// Runs twice in a round, once for each character. Both fire their reveal trigger at 1.0 second,
// then the enemy's run ends, so the shared sounds and the verdict come once, from the pig's.
// animName is taken by value because the caller's temporary is gone after the first wait.
Routine AnimationController::playRPSAnimation(std::int32_t characterID, std::string animName) {
    const bool piggy = characterID == 0;
    co_await WaitSeconds(0.3F);
    if (piggy) SoundManager::Get().PlayRPSHandsSound();
    co_await WaitSeconds(0.7F);
    if (!piggy) {
        Trigger(rpsAnimatorEnemy, animName);
        co_return;
    }
    Trigger(rpsAnimatorPiggy, animName);
    co_await WaitSeconds(0.3F);
    SoundManager::Get().PlayRPSSound(animName);
    co_await WaitSeconds(1.0F);
    if (win) {
        Trigger(rpsAnimatorWinLose, "Win");
        SoundManager::Get().PlayYouWinSound();
        co_return;
    }
    Trigger(rpsAnimatorWinLose, "Lose");
    SoundManager::Get().PlayOopsSound();
    co_await WaitSeconds(1.2F);
    SoundManager::Get().PlayTryAgainSound();
    PlaySkeleton(piggyHandSkeleton, "default");
    PlaySkeleton(enemyHandSkeleton, "default");
}

void AnimationController::AnimateCamerasBack() {
    Trigger(camera1Animator, "AnimateBack");
    Trigger(camera2Animator, "AnimateBack");
    Trigger(duelControlsAnimator, "AnimateBack");
    SoundManager::Get().PlayCameraSlideSound();
    StartRoutine(EnemyDies());
}

Routine AnimationController::EnemyDies() {
    // Outlasts the one-second camera slide started just before, so the stone falls in view.
    co_await WaitSeconds(2.0F);
    if (Ads::instance != nullptr) Ads::instance->RequestBanner();
    SoundManager::Get().PlayStoneFallSound();
    // Gives "RockClassic", "RockEnemies" or "RockTraps"; the stone's animator needs the trigger of
    // its theme.
    Trigger(stoneAnimator, "Rock" + theme);
    co_await WaitSeconds(0.25F);
    if (smashAnimator != nullptr) {
        smashAnimator->gameObject().SetActive(true);
        smashAnimator->SetTrigger("Smash");
    }
    co_await WaitSeconds(0.25F);
    SoundManager::Get().PlayStoneHitSound();
    PlaySkeleton(enemySkeleton, "fall");
    co_await WaitSeconds(0.5F);
    SoundManager::Get().PlayEnemyFallSound();
    co_await WaitSeconds(1.0F);
    Show(eggGroup, true);
    StartRoutine(PiggyMoveToPrincess());
}

Routine AnimationController::PiggyMoveToPrincess() {
    co_await WaitSeconds(2.0F);
    SoundManager::Get().PlayPiggyWinWalkSound();
    Trigger(piggyAnimator, "MoveToPrincess");
    Trigger(terrainAnimator, "MoveTerrain");
    PlaySkeleton(piggySkeleton, "animation");
    co_await WaitSeconds(2.0F);
    // PlaySkeleton does not loop, so the clip is started a second time for the rest of the walk.
    PlaySkeleton(piggySkeleton, "animation");
    co_await WaitSeconds(1.0F);
    SoundManager::Get().PlayPiggyReachPrincessSound();
    co_await WaitSeconds(4.0F);
    Show(piggyPrincessParticles, false);
    if (auto* end = GameObject::FindObjectOfType<EndLevelRPS>()) end->LevelWon();
}

void AnimationController::AutoplayTap() {
    const std::array<Button*, 3> buttons{buttonRock, buttonPaper, buttonScissors};
    Button* button = buttons.at(Index(Random::Range(0, kSigns)));
    // Goes through onClick, so an automatic tap takes the same path as a real one, and a locked
    // button is passed over.
    if (button != nullptr && button->IsInteractable()) button->onClick.Invoke();
}
