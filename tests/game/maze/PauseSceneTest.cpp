/*
 * Drives the pause panel in a headless game and checks its effect on time, sounds, analytics and
 * input. Each test begins on a freshly opened level, so recorded sounds and events count from
 * zero; it then works the panel by key, by button callback or by tap. Results are read from the
 * manager's panels and from the global time scale, which is 0 while the game is paused.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/maze/PausePanel.h"
#include "tests/game/maze/MazeSceneFixture.h"

class Pause : public MazeSceneFixture {
protected:
    void SetUp() override { OpenLevel("Enemies", 3); }
    static PausePanel& Panel() { return *Manager().pausedScreen->GetComponentInChildren<PausePanel>(true); }
};

TEST_F(Pause, PauseAndContinueSendTwoEventsAndTwoSounds) {
    Key(eKey::ESCAPE);
    ASSERT_TRUE(Manager().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    EXPECT_EQ(Panel().levelIndex, 3);
    EXPECT_EQ(Panel().banner->sprite, "UI/BannerEnemies");
    Panel().buttonContinue->onClick.Invoke();
    EXPECT_FALSE(Manager().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(app->EventCount("pause_panel_button_clicked", "pause_button"), 1);
    EXPECT_EQ(app->EventCount("pause_panel_button_clicked", "continue_button"), 1);
    EXPECT_EQ(SoundsPlayed("buttonSound"), 2);
}

TEST_F(Pause, BackKeyTwicePausesAndUnpauses) {
    Key(eKey::ESCAPE);
    Key(eKey::ESCAPE);
    EXPECT_FALSE(Manager().pausedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(app->EventCount("pause_panel_button_clicked", "pause_button"), 1);
    EXPECT_EQ(SoundsPlayed("buttonSound"), 2);
}

TEST_F(Pause, PauseHoldsThePigAndTheSpawnTimer) {
    Key(eKey::ESCAPE);
    // Time runs at scale 0 here, so three stepped seconds must not bring the pig in. Only after
    // the second key press can WaitForPig run out the spawn delay.
    app->StepSeconds(3.0);
    EXPECT_FALSE(Manager().playerSpawned);
    Key(eKey::ESCAPE);
    WaitForPig();
    ASSERT_TRUE(Manager().playerSpawned);
    Key(eKey::ESCAPE);
    Key(eKey::DOWN);
    Key(eKey::UP);
    EXPECT_EQ(Manager().playerMoves, 0);
}

TEST_F(Pause, BackKeyPausesOverTheCompletePanelWhichStaysFrozen) {
    Prefs::SetInt(PreferenceKeys::kPlayerMovesLastLevel, 5);
    // Freezing time and showing the panel by hand imitates a finished level. Unpausing must then
    // go back to scale 0, not to 1.
    Time::SetTimeScale(0.0F);
    Manager().completedScreen->SetActive(true);
    app->StepFrames(1);
    Key(eKey::ESCAPE);
    ASSERT_TRUE(Manager().pausedScreen->activeSelf());
    EXPECT_GT(Manager().pausedScreen->GetSiblingIndex(), Manager().completedScreen->GetSiblingIndex());
    Key(eKey::ESCAPE);
    EXPECT_FALSE(Manager().pausedScreen->activeSelf());
    EXPECT_TRUE(Manager().completedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0F);
}

TEST_F(Pause, MenuButtonLeavesForTheLevelSelectWithTimeRunning) {
    Key(eKey::ESCAPE);
    Panel().buttonMenu->onClick.Invoke();
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(app->EventCount("pause_panel_button_clicked", "menu_button"), 1);
}

TEST_F(Pause, PauseButtonOnScreenToggles) {
    // The tap lands at about (0.88, 0.08) in fractions of the screen.
    app->Tap({1.0F - 130.0F / 1080.0F, 150.0F / 1920.0F});
    EXPECT_TRUE(Manager().pausedScreen->activeSelf());
    EXPECT_EQ(app->EventCount("pause_panel_button_clicked", "pause_button"), 1);
}
