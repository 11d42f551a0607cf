#include "engine/core/Random.h"
#include "game/maze/EnemyController.h"
#include "game/maze/LevelEnd.h"
#include "game/maze/Trap.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserData.h"
#include "tests/game/maze/MazeSceneFixture.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// With its enemies and traps taken away, every level is played by the autoplay in exactly
// the swipes its "moves" entry gives: the game's probes, the level files' swipe routes and
// the table agree. The three stars are then read back from the save file.
class HazardFreeAutoplay : public MazeSceneFixture,
                           public ::testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    static void RemoveHazards() {
        for (EnemyController* enemy : GameObject::FindObjectsOfType<EnemyController>())
            GameObject::Destroy(enemy->gameObject());
        for (Trap* trap : GameObject::FindObjectsOfType<Trap>()) GameObject::Destroy(trap->gameObject());
    }
};

TEST_P(HazardFreeAutoplay, TakesExactlyTheBestSwipeCountForThreeStars) {
    const auto [theme, level] = GetParam();
    LaunchOptions options;
    options.autoplay = true;
    OpenLevel(theme, level, options);
    RemoveHazards();
    // The win's draw shows the panel in this scene rather than the duel.
    Random::ScriptNextFloats({0.9F});
    bool won = false;
    for (int second = 0; second < 120 && !won; ++second) {
        app->StepSeconds(1.0);
        const GameplayManager* manager = GameObject::FindObjectOfType<GameplayManager>();
        won = manager != nullptr && manager->completedScreen != nullptr &&
              manager->completedScreen->activeSelf();
    }
    ASSERT_TRUE(won);
    EXPECT_TRUE(GameObject::FindObjectsOfType<EnemyController>().empty());
    EXPECT_TRUE(GameObject::FindObjectsOfType<Trap>().empty());
    // The panel reads the level's entry of "moves" on its first frame.
    app->StepFrames(2);
    const LevelEnd* panel = GameObject::FindObjectOfType<LevelEnd>();
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->bestMovesCurrentLevel, 0);
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kPlayerMovesLastLevel), panel->bestMovesCurrentLevel);
    const std::optional<SavedProgress> saved = Serializer::Load(UserData::SavePath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->GetLevelStars(theme, level - 1), 3);
    EXPECT_EQ(saved->GetLevelStatus(theme, level - 1), 1);
}

namespace {
std::vector<std::pair<const char*, int>> AllLevels() {
    std::vector<std::pair<const char*, int>> levels;
    for (const char* theme : {"Classic", "Enemies", "Traps"}) {
        for (int level = 1; level <= 30; ++level) levels.emplace_back(theme, level);
    }
    return levels;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, HazardFreeAutoplay, ::testing::ValuesIn(AllLevels()),
                         [](const auto& testCase) {
                             return std::string(testCase.param.first) + std::to_string(testCase.param.second);
                         });
