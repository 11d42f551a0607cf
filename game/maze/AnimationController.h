#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>

class Animator;
class Button;
class Camera;
class GameObject;
class SkeletonAnimation;
class Transform;

// Directs the end-of-level duel in "GameplayRPS": after a pause the pig and the theme's
// enemy walk in, the two cameras slide to the duel view, the child plays rock-paper-scissors
// (and always wins by the third tap), the cameras slide back, a stone falls on the enemy and
// the pig walks to the princess; then EndLevelRPS shows the level-complete panel. Every wait
// is in game time, so the pause panel freezes the story.
class AnimationController final : public Behaviour {
public:
    // Signs: 0 rock, 1 paper, 2 scissors.
    static constexpr int kSigns = 3;
    // Lost or drawn rounds allowed before the enemy must lose.
    static constexpr int kMaxFailedAttempts = 2;
    static constexpr float kUnlockDelay = 4.0F;
    static constexpr float kCamerasBackDelay = 5.0F;
    // Seconds the cameras take to slide; the duel view is in front once they have.
    static constexpr float kCameraSlideSeconds = 1.0F;
    // Seconds that --autoplay waits before each tap, so that a watcher can follow.
    static constexpr float kAutoplayPause = 0.5F;

    // Per theme: easy "Classic", medium "Enemies", hard "Traps".
    GameObject* easyHolder = nullptr;
    GameObject* mediumHolder = nullptr;
    GameObject* hardHolder = nullptr;
    GameObject* backGroundEasy = nullptr;
    GameObject* backGroundMedium = nullptr;
    GameObject* backGroundHard = nullptr;
    GameObject* piggyEasy = nullptr;
    GameObject* piggyMedium = nullptr;
    GameObject* piggyHard = nullptr;
    Transform* targetPiggyEasy = nullptr;
    Transform* targetPiggyMedium = nullptr;
    Transform* targetPiggyHard = nullptr;
    GameObject* wolfEasy = nullptr;
    GameObject* tazMedium = nullptr;
    GameObject* dragonHard = nullptr;
    Transform* targetWolfEasy = nullptr;
    Transform* targetTazMedium = nullptr;
    Transform* targetDragonHard = nullptr;
    GameObject* wolfHand = nullptr;
    GameObject* tazHand = nullptr;
    GameObject* dragonHand = nullptr;
    GameObject* stoneEasy = nullptr;
    GameObject* stoneMedium = nullptr;
    GameObject* stoneHard = nullptr;
    GameObject* smashGroupEasy = nullptr;
    GameObject* smashGroupMedium = nullptr;
    GameObject* smashGroupHard = nullptr;
    GameObject* eggGroupEasy = nullptr;
    GameObject* eggGroupMedium = nullptr;
    GameObject* eggGroupHard = nullptr;
    GameObject* piggyPrincessParticlesEasy = nullptr;
    GameObject* piggyPrincessParticlesMedium = nullptr;
    GameObject* piggyPrincessParticlesHard = nullptr;

    // Shared by the themes.
    Camera* camera1 = nullptr;
    Camera* camera2 = nullptr;
    // Slides the sign buttons in and out with the duel view ("Animate", "AnimateBack").
    Animator* duelControlsAnimator = nullptr;
    Button* buttonRock = nullptr;
    Button* buttonPaper = nullptr;
    Button* buttonScissors = nullptr;
    Animator* rpsAnimatorPiggy = nullptr;
    Animator* rpsAnimatorEnemy = nullptr;
    Animator* rpsAnimatorWinLose = nullptr;
    GameObject* piggyHand = nullptr;

    // Chosen for the theme at set-up.
    GameObject* eggGroup = nullptr;
    GameObject* piggyPrincessParticles = nullptr;
    SkeletonAnimation* enemySkeleton = nullptr;
    SkeletonAnimation* piggySkeleton = nullptr;
    SkeletonAnimation* piggyHandSkeleton = nullptr;
    SkeletonAnimation* enemyHandSkeleton = nullptr;
    Transform* enemyTransform = nullptr;
    Transform* piggyTransform = nullptr;
    Transform* targetPiggy = nullptr;
    Transform* targetEnemy = nullptr;
    Animator* piggyAnimator = nullptr;
    Animator* enemyAnimator = nullptr;
    Animator* camera1Animator = nullptr;
    Animator* camera2Animator = nullptr;
    Animator* terrainAnimator = nullptr;
    Animator* stoneAnimator = nullptr;
    Animator* smashAnimator = nullptr;

    bool piggyAtTarget = false;
    bool enemyAtTarget = false;
    bool camerasAnimated = false;
    bool win = false;
    bool moved = false;
    float aspect = 0.0F;
    std::int32_t failedAttempts = 0;
    std::string theme;
    // Seconds before the walk-in starts.
    float pause = 2.0F;
    std::int32_t playerBtnID = 0;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void RockClicked();
    void PaperClicked();
    void ScissorsClicked();
    void LockButtons();
    void UnlockButtons();
    void RPSButtonClicked(std::int32_t btnID);
    // The enemy's draw: a loss for the child while fewer than two rounds were lost, else
    // the sign that loses to the child's.
    void EnemyRPS();
    Routine AnimateCameras();
    // characterID 0 the pig, 1 the enemy; animName the reveal trigger of the sign.
    Routine playRPSAnimation(std::int32_t characterID, std::string animName);
    void AnimateCamerasBack();
    Routine EnemyDies();
    Routine PiggyMoveToPrincess();

    // Whether the first sign beats the second: rock beats scissors, paper rock, scissors paper.
    static bool Beats(int sign, int other);
    // The sign that the given one beats.
    static int LosingTo(int sign);
    // The reveal trigger of a sign: "Rock", "Paper", "Scissors".
    static std::string RevealTrigger(int sign);

private:
    bool ChooseThemeParts();
    void TakeThemeParts(GameObject* piggy, Transform* pigTarget, GameObject* enemy, Transform* enemyTarget,
                        GameObject* hand, GameObject* stone, GameObject* smash, GameObject* eggs,
                        GameObject* particles);
    void WireButtons();
    void WalkIn();
    void SignClicked(int sign);
    void AutoplayTap();

    // A theme without a duel of its own goes on to the panel instead of waiting for ever.
    bool hasThemeParts = false;
};
