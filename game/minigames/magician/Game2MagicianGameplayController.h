#pragma once

#include "engine/core/GameObject.h"
#include "game/minigames/frame/MinigameFrame.h"

#include <cstdint>
#include <string>
#include <vector>

class Collider2D;
class SpriteRenderer;

// The magician's shell game: the hats' entrance, the piggy hiding in a hat, the shuffle of
// real and fake swaps with the wand's swing, the child's guess and its reveal, hearts and
// progress, the change to four hats at six wins and the end after twelve rounds or three
// misses. The frame around the game is MinigameFrame's.
//
// Scene layout relied on: the hats are the direct children of hat3Holder and hat4Holder;
// each hat carries a sprite and a 2D collider, and its child 0 is a second sprite. While the
// piggy hides in a hat it is that hat's child 1. The magician's child 0 is the idle pose
// (whose child 0 is handWithWand), child 1 the losing pose, child 2 the winning pose (whose
// child 0 carries the win particles).
class Game2MagicianGameplayController final : public MinigameFrame {
public:
    static constexpr std::int32_t kRounds = 12;
    // The magician's children are his poses; the idle pose's first child is the hand with the
    // wand, the winning pose's its sparkles.
    static constexpr int kIdlePose = 0;
    static constexpr int kLosePose = 1;
    static constexpr int kWinPose = 2;
    static constexpr int kWandHandChild = 0;
    static constexpr int kWinSparklesChild = 0;
    // A hat's child is its front, drawn over the piggy.
    static constexpr int kHatFrontChild = 0;
    // The progress bar's children: the goal marker, then the fill.
    static constexpr int kProgressFillChild = 1;
    // At this many wins the stage changes to four hats, once.
    static constexpr std::int32_t kWinsForFourHats = 6;
    // Swaps between hats closer than this on an axis go round each other on that axis.
    static constexpr float kSameLineDistance = 0.1F;
    static constexpr float kArcOffset = 0.25F;
    static constexpr int kSwapOrderShift = 5;
    // Where a piggy or enemy hides inside its hat and how high it rises out of it.
    static constexpr float kHiddenHeight = -0.05F;
    static constexpr float kShownHeight = 1.0F;
    static constexpr float kHatLift = 0.5F;
    static constexpr float kWandRestDegrees = -15.0F;

    GameObject* hat3Holder = nullptr;
    GameObject* hat4Holder = nullptr;
    // The hats in play, in the child order of the active group.
    std::vector<GameObject*> currentHats;
    // A copy of currentHats made at each shuffle step.
    std::vector<GameObject*> currentHatsHelper;
    Template piggyHatTemplate;
    GameObject* magician = nullptr;
    // Found on creation: child 0 of the idle pose.
    GameObject* handWithWand = nullptr;
    float speed1 = 1.0F;
    float speed2 = 1.5F;
    float speed3 = 2.0F;
    float currentSpeed = 1.0F;
    std::int32_t numberOfShuffles = 4;
    std::int32_t numberOfFakes = 0;
    // True while the child may pick a hat.
    bool canClickHat = false;
    std::int32_t wins = 0;
    std::vector<Template> enemyTemplates;
    // Pictures of the losing pose; the first one goes with the first kind of lose sound.
    std::vector<std::string> magicianLoseSprites;

    Game2MagicianGameplayController();

    // The piggy in play (null before it first shows and during the stage change).
    GameObject* piggy() const { return piggyObject; }
    // The hat the piggy hides in, or null.
    GameObject* PiggyHat() const;
    bool HoldsPiggy(const GameObject& hat) const;
    // The hat a collider belongs to, or null when it is none of the hats in play.
    GameObject* HatOf(const Collider2D& collider) const;
    // Correct guesses plus misses.
    std::int32_t RoundsPlayed() const { return wins + (kStartingLives - lives); }
    bool IsPlaying() const;
    // The child picks this hat: starts the reveal when hats may be picked now.
    bool PickHat(GameObject& hat);

    Routine MoveHatsInPosition();
    Routine SpawnPiggy();
    Routine ShuffleCups();
    Routine SwitchCups(GameObject* cup1, GameObject* cup2, float time);
    Routine SwitchCupsFake(GameObject* cup1, GameObject* cup2, float time);
    Routine SwingWand(float time);
    static void ChangeLayerOrder(GameObject& hat1, GameObject& hat2, int value);
    static void SwitchSortingLayers(GameObject& hat1, GameObject& hat2);
    // The speed, swaps and fakes of the round that follows `winsSoFar` correct guesses.
    void SetRoundSettings(std::int32_t winsSoFar);

    Routine HatClicked(GameObject* hat);
    Routine MagicianWinAnim(float seconds);
    Routine MagicianLoseAnim(float seconds);
    void CheckStateOfGame();
    void UpdateProgressBar();
    Routine ShowEndPanel();

protected:
    void SetUpMinigame() override;
    void StartMinigame() override;
    void UpdateMinigame() override;
    void PlayEndPanelComingLoseSound() override;
    void PlayLifeLostSound() override;
    std::vector<HandLesson> HowToPlayLessons() override;
    bool AwaitsPlayerInput() const override { return canClickHat; }

private:
    Routine FirstRound();
    void TakeHatsOf(GameObject* holder);
    void ChangeStage();
    void TapHatAtPointer();
    void PickHatByKey();
    GameObject* MakeHider(const Template& hiderTemplate, GameObject& hat);
    Routine RevealRight(GameObject* hat, float restHeight);
    Routine RevealWrong(GameObject* hat, float restHeight);
    Routine ShowPiggyAfterMiss();
    // Down to its resting height with its sound, in kHatLiftSeconds.
    Routine LowerHat(GameObject* hat, float restHeight);
    GameObject* Pose(int index) const;

    GameObject* piggyObject = nullptr;
};
