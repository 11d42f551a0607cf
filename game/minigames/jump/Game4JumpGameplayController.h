#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "game/minigames/frame/MinigameFrame.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Button;
class Game4JumpCameraController;
class SpriteRenderer;
class Transform;

// The climb up the course of floating blocks to the princess: builds the course, counts
// down, hops the pig one or two blocks on the buttons (or the up and right arrow keys),
// tests each landing with a ray, drops the pig after a miss and puts it back on the set it
// last reached, pops up the odd enemy, fills the progress bar and ends by the three-lives
// rule. The frame around the climb is MinigameFrame's.
//
// Block-set templates: the root's name holds "-2", "-3" or "-4", the number of blocks one
// step apart from the root's position; the last child marks the respawn point. The final
// set (template 2, or the last one of a shorter list) has a child 1 above which the princess
// stands.
class Game4JumpGameplayController final : public MinigameFrame {
public:
    enum class eJumpState : std::int32_t { COUNTDOWN, READY, HOPPING, FALLING, ARRIVED, OUT_OF_LIVES };

    static constexpr std::size_t kFinalTemplate = 2;
    // A course needs a set to start on and the final set; more than this would only take
    // longer to build than a child would climb.
    static constexpr std::int32_t kMinSets = 2;
    static constexpr std::int32_t kMaxSets = 200;
    static constexpr float kRayLength = 2.0F;
    static constexpr float kEndPanelDelaySeconds = 3.0F;
    static constexpr float kPrincessHeight = 1.15F;
    // A roll from 0 to 99 above this brings no enemy.
    static constexpr int kEnemyAtMost = 25;

    std::vector<Template> blockSetTemplates;
    Transform* blockSetHolder = nullptr;
    std::vector<std::string> blockSprites;
    // 0 standing, 1 to 4 the hop.
    std::vector<std::string> playerSprites;
    Transform* player = nullptr;
    // Short hop and long hop.
    Button* jump1 = nullptr;
    Button* jump2 = nullptr;
    Game4JumpCameraController* cameraController = nullptr;
    std::vector<Template> enemies;
    Template princessTemplate;
    // Its animator has the trigger "Start".
    GameObject* countdownText = nullptr;
    // From the last block of a set to the first of the next: two single steps.
    float setXdist = 3.2F;
    float setYdist = 1.7F;
    // The pig's position above the point it stands on.
    float playerYoffset = 1.95F;
    // One step from a block to the next inside a set.
    float singBlockXdist = 1.6F;
    float singBlockYdist = 0.85F;
    // From the point the pig starts on to the final set.
    float totalDistance = 0.0F;
    std::int32_t numberOfSets = 30;
    Vector3 finishPos;
    SpriteRenderer* playerRenderer = nullptr;
    // Where the pig is put back after a fall: the last child of the set it last reached.
    Transform* playerCurrBlockSet = nullptr;
    GameObject* princess = nullptr;
    // The sets in course order.
    std::vector<GameObject*> instantiatedBlocks;
    // White, pink, yellow, light blue.
    std::vector<Color> colors;

    Game4JumpGameplayController();

    void GenerateBlocks();
    // One picture and one tint for every block of the set.
    void ChangeSetSprites(GameObject& blockSet);
    // The buttons' and keys' hop: refused unless the pig stands ready, so that a second
    // request before the first hop lands starts nothing.
    void PlayerJump(int distance);
    Routine PlayerJumpRoutine(int distance);
    // The landing test at the end of a hop.
    Routine JumpFinished();
    void PlayerFellDown();
    void PossiblySpawnEnemy(Vector3 playerCurrPos);
    Routine AnimateEnemy(GameObject* enemyObject, Vector3 playerCurrPos);
    Routine ShowEndPanel();

    eJumpState state() const { return jumpState; }
    bool CanHop() const;
    // The set the pig last reached.
    GameObject* currentSet() const { return currentBlockSet; }
    // The set (a child of blockSetHolder) that holds the object, or null.
    GameObject* SetOf(GameObject& object) const;
    // Blocks counted by the set's name: 1 for "-2", 2 for "-3", 3 for "-4", else 0. The next
    // set starts this many single steps plus the gap beyond the set's position.
    static int StepsInSet(std::string_view setName);
    Vector3 NextSetPosition(Vector3 previous, std::string_view previousName) const;
    // The progress a landing at this pig position shows: 0 at the start, 1 on the final set.
    float ProgressAt(Vector3 pigPosition) const;

protected:
    void SetUpMinigame() override;
    void StartMinigame() override;
    void UpdateMinigame() override;
    void PlayEndPanelComingLoseSound() override;
    void PlayLifeLostSound() override;
    std::vector<HandLesson> HowToPlayLessons() override;
    bool AwaitsPlayerInput() const override { return jumpState == eJumpState::COUNTDOWN || CanHop(); }

private:
    Routine StartUp();
    Routine HopPictures();
    void SetJumpButtons(bool on);
    void Arrive(float landingY);
    void LandOnSet(GameObject& set);
    void StartEndPanel();
    void ShowPlayerSprite(std::size_t index);
    void ShowPrincessHearts(bool shown);
    std::size_t FinalTemplateIndex() const;
    static float ScreenBottomY();

    eJumpState jumpState = eJumpState::COUNTDOWN;
    GameObject* currentBlockSet = nullptr;
    bool endPanelStarted = false;
};
