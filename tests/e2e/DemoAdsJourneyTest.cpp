#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptPlayer.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A scripted journey with the demonstration adverts on, a banner showing wherever the game
// asks for one: every heads-up button on the way is tapped by name, as a child would tap
// it, and each one answers (a button under the banner would leave the next name off screen).
namespace {
constexpr const char* kJourney = R"(
4.0  tap @buttonMedium
5.0  tap @buttonHome
6.5  tap @buttonMedium
7.5  tap @Level1
10.0 tap @PauseButton
10.5 tap @buttonContinue
11.0 tap @PauseButton
11.5 tap @buttonMenu
# The full-screen demonstration advert closes on its own after 5 s.
18.0 tap @buttonHome
19.5 tap @buttonMinigames
20.5 tap @Game5TicTacToeScene
22.5 tap @HelpPanelClose
24.0 tap @PauseButton
24.5 tap @pausePanelResume
25.0 tap @PauseButton
25.5 tap @pausePanelExit
35.0 tap @buttonBack
)";
}  // namespace

TEST(DemoAdsJourney, EveryHeadsUpButtonOnTheWayAnswersItsTap) {
    LaunchOptions options;
    options.demoAds = true;
    TestApp app("MainMenu", 1234, options);
    std::string error;
    const auto commands = ScriptPlayer::Parse(kJourney, error);
    ASSERT_TRUE(commands.has_value()) << error;
    ScriptPlayer::SetCommands(*commands);

    std::vector<std::string> visited{SceneManager::ActiveSceneName()};
    for (int frame = 0; frame < 60 * 38; ++frame) {
        app.StepFrames(1);
        if (SceneManager::ActiveSceneName() != visited.back())
            visited.push_back(SceneManager::ActiveSceneName());
    }
    EXPECT_TRUE(ScriptPlayer::IsFinished());
    EXPECT_FALSE(TestApp::LogContains("Script: no object named"));
    EXPECT_EQ(visited, (std::vector<std::string>{"MainMenu", "LevelSelect", "MainMenu", "LevelSelect",
                                                 "Gameplay", "LevelSelect", "MainMenu", "MinigamesPage",
                                                 "Game5TicTacToeScene", "MinigamesPage", "MainMenu"}));
    EXPECT_EQ(Time::TimeScale(), 1.0F);
}
