#include "engine/core/Random.h"
#include "tests/game/maze/MazeSceneFixture.h"

#include <string>

// The autoplay takes a fewest-swipes route, so every Classic level (no hazards) is won with
// three stars, and the stars are in the save file.
class ClassicAutoplay : public MazeSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ClassicAutoplay, WinsWithThreeStarsReadBackFromTheSaveFile) {
    const int level = GetParam();
    LaunchOptions options;
    options.autoplay = true;
    OpenLevel("Classic", level, options);
    Random::ScriptNextFloats({0.9F});
    bool won = false;
    for (int second = 0; second < 120 && !won; ++second) {
        app->StepSeconds(1.0);
        const GameplayManager* manager = GameObject::FindObjectOfType<GameplayManager>();
        won = manager != nullptr && manager->completedScreen != nullptr &&
              manager->completedScreen->activeSelf();
    }
    ASSERT_TRUE(won) << "level " << level;
    app->StepFrames(2);
    UserData::ResetForTests();
    UserData saved;
    saved.LoadConfiguration();
    EXPECT_EQ(saved.GetLevelStars("Classic", level - 1), 3) << "level " << level;
    EXPECT_EQ(saved.GetLevelStatus("Classic", level - 1), 1) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, ClassicAutoplay, ::testing::Range(1, 31),
                         [](const auto& info) { return "Classic" + std::to_string(info.param); });
