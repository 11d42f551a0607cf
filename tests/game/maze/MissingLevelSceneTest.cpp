#include "engine/core/SceneManager.h"
#include "tests/game/maze/MazeSceneFixture.h"

// A stored level or theme that names no level goes back to the level list with a log line,
// rather than leaving the child on a screen without a maze.
class MissingLevel : public MazeSceneFixture,
                     public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(MissingLevel, GoesBackToTheLevelList) {
    const auto [theme, level] = GetParam();
    OpenLevel(theme, level);
    app->StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    EXPECT_TRUE(TestApp::LogContains("back to the level list"));
}

INSTANTIATE_TEST_SUITE_P(StoredChoices, MissingLevel,
                         ::testing::Values(std::make_pair("Classic", 99), std::make_pair("Classic", 0),
                                           std::make_pair("Nope", 1)),
                         [](const auto& testCase) {
                             return std::string(testCase.param.first) + "Level" +
                                    std::to_string(testCase.param.second);
                         });

TEST_F(MazeSceneFixture, TrailMarksWithoutAChosenThemeAreClassicOnes) {
    OpenLevel("Classic", 1);
    Prefs::DeleteKey(PreferenceKeys::kThemeSelected);
    SceneManager::LoadSceneNow("Gameplay");
    WaitForPig();
    EXPECT_FALSE(TestApp::LogContains("Resource not found: Players/Trail"));
}
