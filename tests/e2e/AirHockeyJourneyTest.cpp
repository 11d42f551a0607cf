#include "engine/core/Random.h"
#include "tests/game/minigames/airhockey/AirHockeySceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr double kLongestMatchSeconds = 600.0;
}  // namespace

// A child's journey, with the autoplay's finger: the main menu, the minigames page, a whole
// match to the end panel, then a replay onto the next table and the way back to the page.
class AirHockeyJourney : public AirHockeySceneFixture {
protected:
    struct Result {
        int player;
        int enemy;
        std::string headline;
    };

    // From the main menu to the end panel of one match; the run's seed draws the finger.
    Result PlayFromTheMainMenu(unsigned seed) {
        LaunchOptions options;
        options.autoplay = true;
        Boot(options);
        Random::Seed(seed);
        app->StepSeconds(4.0);
        EXPECT_TRUE(app->TapObject("buttonMinigames"));
        app->StepFrames(2);
        EXPECT_TRUE(app->TapObject("Game6AirHockeyScene"));
        app->StepFrames(2);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Game6AirHockeyScene");
        for (int second = 0; second < kLongestMatchSeconds && !EndPanelShows(); ++second)
            app->StepSeconds(1.0);
        EXPECT_TRUE(EndPanelShows()) << "seed " << seed;
        return {Match().scorePlayer, Match().scoreEnemy, CardText(3)};
    }
};

TEST_F(AirHockeyJourney, AutoplayedMatchesReachTheEndPanelSomeWonAndSomeLost) {
    int wins = 0;
    int losses = 0;
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        const Result result = PlayFromTheMainMenu(seed);
        const bool won = result.player == 9;
        EXPECT_LT(won ? result.enemy : result.player, 9) << "seed " << seed;
        EXPECT_TRUE(won != (result.enemy == 9)) << "seed " << seed;
        EXPECT_EQ(result.headline, won ? "You WON!" : "You Lose") << "seed " << seed;
        wins += won ? 1 : 0;
        losses += won ? 0 : 1;
    }
    EXPECT_GE(wins, 1);
    EXPECT_GE(losses, 1);
}

TEST_F(AirHockeyJourney, AReplayBringsTheNextTableAndTheEndPanelLeadsBackToThePage) {
    PlayFromTheMainMenu(3);
    EXPECT_TRUE(Match().holderNormal->activeSelf());
    app->StepSeconds(5.0);
    EXPECT_TRUE(app->TapObject("endPanelReplay"));
    app->StepFrames(2);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Game6AirHockeyScene");
    EXPECT_TRUE(Match().holderHex->activeSelf());
    EXPECT_EQ(app->EventCount("completed_panel_game6airhockey_button_clicked", "replay_button"), 1);

    // The back key pauses, and lifts the autoplay's finger as a child's would be.
    app->StepSeconds(3.0);
    app->PressKey(eKey::ESCAPE);
    ASSERT_TRUE(Match().pausePanel->activeSelf());
    app->StepFrames(2);
    EXPECT_TRUE(app->TapObject("pausePanelResume"));
    EXPECT_FALSE(Match().pausePanel->activeSelf());
    app->StepUntil(EndPanelShows, 600.0);
    ASSERT_TRUE(EndPanelShows());
    app->StepSeconds(5.0);
    EXPECT_TRUE(app->TapObject("endPanelExit"));
    app->StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
}
