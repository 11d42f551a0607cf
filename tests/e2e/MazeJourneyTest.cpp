/*
 * Plays the maze through the running app and checks what the player is left with. The first test
 * steers with scripted swipes, then compares the panel, the save file read back from disk and the
 * level that opens next. The other two switch on autoplay: one watches the selected-level
 * preference climb, the other stops at the first swipe to look at where it began. OpenLevel comes
 * before Manager() in all of them, because the manager belongs to the opened scene.
 */
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/maze/LevelEnd.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserData.h"
#include "tests/game/maze/MazeSceneFixture.h"

#include <filesystem>
#include <optional>

class MazeJourney : public MazeSceneFixture {};

TEST_F(MazeJourney, FirstClassicLevelPlayedBySwipesIsRatedSavedAndOpensTheNext) {
    OpenLevel("Classic", 1);
    // The win's draw goes to the panel in this scene rather than to the duel.
    Random::ScriptNextFloats({0.9F});
    WaitForPig();
    // A swipe waits until the pig has stopped after the one before it. The third ends the level,
    // so time is stepped for the panel instead.
    app->Swipe({0.5F, 0.4F}, {0.5F, 0.6F});
    WaitForStop();
    app->Swipe({0.5F, 0.6F}, {0.5F, 0.4F});
    WaitForStop();
    app->Swipe({0.6F, 0.5F}, {0.4F, 0.5F});
    app->StepSeconds(2.0);

    GameplayManager& manager = Manager();
    ASSERT_TRUE(manager.completedScreen->activeSelf());
    EXPECT_EQ(manager.playerMoves, 3);
    const LevelEnd& panel = *manager.completedScreen->GetComponent<LevelEnd>();
    EXPECT_EQ(panel.bestMovesCurrentLevel, 3);
    EXPECT_TRUE(panel.starMiddle->activeSelf());
    EXPECT_TRUE(panel.starRight->activeSelf());
    EXPECT_EQ(SoundsPlayed("endReachSound"), 1);

    ASSERT_TRUE(std::filesystem::exists(UserData::SavePath()));
    const std::optional<SavedProgress> saved = Serializer::Load(UserData::SavePath());
    ASSERT_TRUE(saved.has_value());
    // Saved levels count from 0 while the selected-level preference counts from 1: level 1 is
    // index 0 here, and the newly available index 1 is the level 2 checked below.
    EXPECT_EQ(saved->GetLevelStars("Classic", 0), 3);
    EXPECT_EQ(saved->GetLevelStatus("Classic", 0), 1);
    EXPECT_EQ(saved->GetNextAvailableLevel("Classic"), 1);

    app->TapControl(panel.buttonNextLevel->gameObject());
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kLevelSelected), 2);
    // Manager() is asked again, since the reference taken earlier belongs to the level before the
    // tap.
    EXPECT_EQ(Manager().levelText->text, "Level 2");
    EXPECT_EQ(app->EventCount("completed_panel_button_clicked", "next_level_button"), 1);
}

TEST_F(MazeJourney, AutoplayWinsLevelsOneAfterAnother) {
    LaunchOptions options;
    options.autoplay = true;
    // Classic has no hazards, so the fewest-swipes route never waits.
    OpenLevel("Classic", 1, options);
    // Two wins move the preference from 1 to 3; the check below turns a run out of time into a
    // failure.
    app->StepUntil([] { return Prefs::GetInt(PreferenceKeys::kLevelSelected) >= 3; }, 60.0);
    EXPECT_GE(Prefs::GetInt(PreferenceKeys::kLevelSelected), 3);
    EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", 0), 3);
    EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", 1), 3);
}

// The autoplay's swipes are a finger's: each starts where it touches the maze, at the screen's
// centre, and the level ends on the panel's next-level button tapped the same way.
TEST_F(MazeJourney, AutoplaySwipesWithAFingerFromTheScreensCentre) {
    LaunchOptions options;
    options.autoplay = true;
    OpenLevel("Classic", 1, options);
    WaitForPig();
    // Single frames let the loop end as soon as the first move counts, before a second swipe can
    // overwrite the start position and distance.
    for (int frame = 0; frame < 120 && Manager().playerMoves == 0; ++frame) app->StepFrames(1);
    ASSERT_EQ(Manager().playerMoves, 1);
    EXPECT_FLOAT_EQ(Manager().swipeStartPosition.x, static_cast<float>(Screen::Width()) / 2.0F);
    EXPECT_FLOAT_EQ(Manager().swipeStartPosition.y, static_cast<float>(Screen::Height()) / 2.0F);
    EXPECT_GT(Manager().swipeDistance.Length(), Manager().swipeTreshold);
}
