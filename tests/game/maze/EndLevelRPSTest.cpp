/*
 * Plays the duel scene that follows a won level and checks its completed and pause panels. A test
 * opens the scene through the shared fixture, then either plays a scripted first-round win through
 * to the panel or jumps straight to the win, or pauses at a chosen moment of the opening. Both
 * panels freeze the game by setting the time scale to zero, so the tests read that scale to tell
 * whether the story is running. Later steps show whether the story resumes where it stopped.
 */
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/maze/LevelEnd.h"
#include "game/maze/PausePanel.h"
#include "game/menus/QuitPanel.h"
#include "tests/game/maze/DuelSceneFixture.h"

namespace {
// Level 14 has the best count 7 in every theme.
constexpr int kLevelWithBestSeven = 14;
// The sign numbers index the fixture's button list of rock, paper, scissors, and the same numbers
// script the opponent's draw.
constexpr int kRock = 0;
constexpr int kScissors = 2;
// From the opening to the panel with a first-round win tapped as soon as the duel view is
// in front: 6 s to the duel view, 5 s to the cameras' return, 13 s of story.
constexpr double kFirstRoundWinToPanel = 18.2;

}  // namespace

class DuelPanels : public DuelSceneFixture {
protected:
    // Leaves the test with the completed panel open, provided the duel was opened just before,
    // since the waits are counted from the opening.
    void PlayToThePanel() {
        WaitForDuelView();
        // The opponent's draw must be scripted before the tap that uses it; scissors against rock
        // wins the first round, so no replay lengthens the wait.
        Random::ScriptNextInts({kScissors});
        TapSign(kRock);
        app->StepSeconds(kFirstRoundWinToPanel);
    }

    static LevelEnd& Panel() { return *End().completedScreen->GetComponent<LevelEnd>(); }
    static PausePanel& PauseBoard() { return *End().pausedScreen->GetComponentInChildren<PausePanel>(true); }
};

struct StarCase {
    const char* theme;
    int moves;
    int stars;
};

// The fixture base already brings in the test class, so only the parameter interface is added
// here.
class DuelStars : public DuelPanels, public ::testing::WithParamInterface<StarCase> {};

TEST_P(DuelStars, PanelAfterTheDuelRatesAndStoresTheLevelAsInTheMaze) {
    const StarCase& star = GetParam();
    OpenDuel(star.theme, kLevelWithBestSeven, star.moves);
    PlayToThePanel();
    ASSERT_TRUE(End().completedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    EXPECT_EQ(Panel().bestMovesCurrentLevel, 7);
    // Levels are stored from zero, so level 14 is read at index 13.
    EXPECT_EQ(UserData::Instance().GetLevelStars(star.theme, kLevelWithBestSeven - 1), star.stars);
    EXPECT_EQ(UserData::Instance().GetLevelStatus(star.theme, kLevelWithBestSeven - 1), 1);
    EXPECT_EQ(Panel().starMiddle->activeSelf(), star.stars >= 2);
    EXPECT_EQ(Panel().starRight->activeSelf(), star.stars == 3);
    // The fanfare runs in real time under the frozen game.
    app->StepSeconds(3.0);
    EXPECT_EQ(SoundsPlayed("clappingSound"), 1);
    EXPECT_EQ(SoundsPlayed("starSparkleSound"), star.stars);
}

// The limits depend on the theme: with a best of 7, three moves over earns one star in Traps,
// while four over still earns two in Enemies.
INSTANTIATE_TEST_SUITE_P(ThreeThemes, DuelStars,
                         ::testing::Values(StarCase{"Classic", 9, 3}, StarCase{"Classic", 13, 1},
                                           StarCase{"Enemies", 11, 2}, StarCase{"Traps", 8, 3},
                                           StarCase{"Traps", 10, 1}),
                         [](const ::testing::TestParamInfo<StarCase>& testCase) {
                             return std::string(testCase.param.theme) + std::to_string(testCase.param.moves) +
                                    "Moves";
                         });

TEST_F(DuelPanels, BackKeyOnThePanelGoesToTheLevelSelect) {
    OpenDuel("Classic");
    app->StepFrames(1);
    // Calls the win directly to skip the duel, as only the panel's back key matters here.
    End().LevelWon();
    app->StepFrames(1);
    ASSERT_EQ(Time::TimeScale(), 0.0F);
    Key(eKey::ESCAPE);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    // The panel had frozen time, and the next scene would stand still if the scale were not
    // restored on leaving.
    EXPECT_EQ(Time::TimeScale(), 1.0F);
}

TEST_F(DuelPanels, BackKeyPausesAndUnpausesSilently) {
    OpenDuel("Traps", 4);
    app->StepSeconds(3.0);
    Key(eKey::ESCAPE);
    ASSERT_TRUE(End().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    EXPECT_EQ(PauseBoard().banner->sprite, "UI/BannerTraps");
    EXPECT_EQ(PauseBoard().levelIndex, 4);
    Key(eKey::ESCAPE);
    EXPECT_FALSE(End().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    // Pausing by key must neither play the button's sound nor record an event, unlike a press on a
    // panel button.
    EXPECT_EQ(SoundsPlayed("buttonSound"), 0);
    EXPECT_TRUE(events->Events().empty());
}

TEST_F(DuelPanels, ContinueOnThePausePanelWorksWithoutAGameplayManager) {
    OpenDuel("Enemies");
    app->StepSeconds(1.0);
    Key(eKey::ESCAPE);
    const Vector2 centre =
        PauseBoard().buttonContinue->gameObject().GetComponent<RectTransform>()->ScreenCenter();
    Input::PointerDown(0, Window(centre));
    app->StepFrames(1);
    Input::PointerUp(0, Window(centre));
    app->StepFrames(1);
    EXPECT_TRUE(TestApp::LogContains("Gameplay Manager not found"));
    EXPECT_FALSE(End().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    // One second passed before the pause and 1.1 s follow it, which together pass the 2 s wait
    // before the walk-in; time under the panel does not count.
    app->StepSeconds(1.1);
    EXPECT_TRUE(Director().moved);
}

TEST_F(DuelPanels, PauseMenuLeavesForTheLevelSelect) {
    OpenDuel("Classic");
    WaitForDuelView();
    Key(eKey::ESCAPE);
    PauseBoard().buttonMenu->onClick.Invoke();
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(app->EventCount("pause_panel_button_clicked", "menu_button"), 1);
}

TEST_F(DuelPanels, PauseBlocksTheSignButtons) {
    OpenDuel("Classic");
    WaitForDuelView();
    Key(eKey::ESCAPE);
    TapSign(kRock);
    EXPECT_EQ(SoundsPlayed("rpsSounds_"), 0);
    // A sign button that is still interactable shows that the tap did not count as a choice.
    EXPECT_TRUE(SignButton(kRock).interactable);
}

// The duel's story stops under its pause panel however it opens: the pad's Start (which only
// pauses) and the quit question (which plays on at "stay").
TEST_F(DuelPanels, ThePadsStartAndTheQuitQuestionPauseTheDuel) {
    OpenDuel("Classic");
    app->StepSeconds(1.0);
    Key(eKey::PAUSE);
    ASSERT_TRUE(End().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    // A second press of the same key must leave the panel open; only the back key closes it.
    Key(eKey::PAUSE);
    EXPECT_TRUE(End().pausedScreen->activeSelf());
    Key(eKey::ESCAPE);
    ASSERT_FALSE(End().pausedScreen->activeSelf());

    QuitPanel::Ask();
    // Only 1 s had run before the question, so two more seconds would pass the start of the
    // walk-in if the story went on.
    app->StepSeconds(2.0);
    EXPECT_TRUE(End().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    EXPECT_FALSE(Director().moved) << "the walk-in, 2 s after the opening, started under the question";
    // The back key answers the question with "stay", which also closes the pause panel beneath it
    // and restarts the clock.
    Key(eKey::ESCAPE);
    EXPECT_EQ(QuitPanel::Shown(), nullptr);
    EXPECT_FALSE(End().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    app->StepSeconds(1.5);
    EXPECT_TRUE(Director().moved);
}
