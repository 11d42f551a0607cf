/*
 * Checks what follows a finished level: the stars and their saving, the fanfare, the panel's
 * buttons, and the draw that sends some wins to a duel scene first. Most tests skip the maze and
 * call ShowPanel, which sets up by hand the state a won level leaves: a stored swipe count, frozen
 * time and an active panel. Panel then gives access to the LevelEnd component, while results are
 * read from UserData, the preferences, the scene name or the save file itself. Levels count from 1
 * but UserData's indices from 0, so level 14 is index 13.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SafeFile.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/maze/EndLevelRPS.h"
#include "game/maze/LevelEnd.h"
#include "game/services/save/NrbfReader.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserDataDecoder.h"
#include "tests/game/maze/MazeSceneFixture.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

namespace {
// Level 14 has the best count 7 in every theme.
constexpr int kLevelWithBestSeven = 14;

// One row of the star table. The best count is 7 in each row, so the moves alone decide how far
// over it the player was.
struct StarCase {
    const char* theme;
    int moves;
    int stars;
};

// The file as written, without the repairs a load makes; nothing when there is none.
std::optional<SavedProgress> ReadAsWritten(const std::filesystem::path& file) {
    // An absent file is a valid answer and gives nothing. Any other failure to read is recorded
    // against the running test.
    const SafeFile::Contents contents = SafeFile::ReadOwn(file, Serializer::MaxFileSize);
    if (contents.status == SafeFile::eStatus::ABSENT) return std::nullopt;
    EXPECT_TRUE(contents.Ok()) << file;
    return UserDataDecoder::Decode(NrbfReader::Read(contents.bytes));
}

// Goes through the manager's reference, so it also works before ShowPanel has made the panel
// active. It looks the panel up anew on each call, because a button that reloads the scene
// replaces it.
LevelEnd& Panel() {
    return *GameObject::FindObjectOfType<GameplayManager>()->completedScreen->GetComponent<LevelEnd>();
}
}  // namespace

class LevelComplete : public MazeSceneFixture {
protected:
    // Shows the panel as a won level would, after the given number of swipes.
    void ShowPanel(int moves) {
        // The count is stored before the panel becomes active, so it is in place whenever the
        // panel reads it. The frame at the end gives the panel time to start and to rate the
        // level.
        Prefs::SetInt(PreferenceKeys::kPlayerMovesLastLevel, moves);
        Time::SetTimeScale(0.0F);
        Manager().completedScreen->SetActive(true);
        app->StepFrames(1);
    }
};

class StarTable : public LevelComplete, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarTable, SwipesAgainstTheBestGiveTheThemesStars) {
    const StarCase& star = GetParam();
    OpenLevel(star.theme, kLevelWithBestSeven);
    ShowPanel(star.moves);
    EXPECT_EQ(Panel().bestMovesCurrentLevel, 7);
    EXPECT_EQ(UserData::Instance().GetLevelStars(star.theme, kLevelWithBestSeven - 1), star.stars);
    EXPECT_EQ(UserData::Instance().GetLevelStatus(star.theme, kLevelWithBestSeven - 1), 1);
    // A finished level earns at least one star, so the left one shows in each case; the middle one
    // needs two stars and the right one three.
    EXPECT_TRUE(Panel().starLeft->activeSelf());
    EXPECT_EQ(Panel().starMiddle->activeSelf(), star.stars >= 2);
    EXPECT_EQ(Panel().starRight->activeSelf(), star.stars == 3);
    // Each save of the level's end holds a whole state: the save that merges the file in
    // finds nothing to repair.
    for (const LogLine& line : Log::Lines()) EXPECT_FALSE(line.isError) << line.text;
}

// The rows sit on both sides of each limit. Against a best of 7, three stars reach up to 9 in
// Classic, 10 in Enemies and 8 in Traps; two stars reach up to 12, 12 and 9. One swipe more drops
// a star, so Classic gives 3 at 9, 2 at 10 and 1 at 13.
INSTANTIATE_TEST_SUITE_P(
    ThreeThemes, StarTable,
    ::testing::Values(StarCase{"Classic", 3, 3}, StarCase{"Classic", 9, 3}, StarCase{"Classic", 10, 2},
                      StarCase{"Classic", 12, 2}, StarCase{"Classic", 13, 1}, StarCase{"Enemies", 10, 3},
                      StarCase{"Enemies", 11, 2}, StarCase{"Enemies", 12, 2}, StarCase{"Enemies", 13, 1},
                      StarCase{"Traps", 8, 3}, StarCase{"Traps", 9, 2}, StarCase{"Traps", 10, 1}),
    [](const ::testing::TestParamInfo<StarCase>& testCase) {
        return std::string(testCase.param.theme) + std::to_string(testCase.param.moves) + "Moves";
    });

TEST_F(LevelComplete, EditedCountsNeverOverflowTheStarMargins) {
    // Without a best count the swipes made are the best; stored counts at the integer limits
    // must still rate as that rule says.
    for (const int moves :
         {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1, 1'000'001}) {
        // When the swipes made are also the best, Classic's margin of 2 added to either of the
        // first two values would pass the integer maximum. The third value is large but has room
        // for the margin.
        SCOPED_TRACE(moves);
        OpenLevel("Classic", kLevelWithBestSeven);
        Panel().movesTextAsset = "";
        ShowPanel(moves);
        EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", kLevelWithBestSeven - 1), 3);
        EXPECT_TRUE(Panel().starRight->activeSelf());
    }
    OpenLevel("Classic", 2);
    // 2147483647 is the largest int. The entry is not taken as a best count, so the 4 swipes made
    // become the best.
    Panel().movesTextAsset = "2147483647,2147483647;1;1";
    ShowPanel(4);
    EXPECT_EQ(Panel().bestMovesCurrentLevel, 4) << "an impossible table entry counts as missing";
}

TEST_F(LevelComplete, ReplayWithFewerStarsKeepsTheBestStored) {
    OpenLevel("Classic", kLevelWithBestSeven);
    UserData::Instance().SetStarsForLevel("Classic", kLevelWithBestSeven - 1, 3);
    // 20 swipes are more than the 12 that still give two stars in Classic. The panel shows the
    // single star of this run while the stored 3 stay.
    ShowPanel(20);
    EXPECT_FALSE(Panel().starMiddle->activeSelf());
    EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", kLevelWithBestSeven - 1), 3);
}

TEST_F(LevelComplete, AWinSavesItsStarsAndCompletedMarkTogether) {
    struct WinCase {
        const char* what;
        int starsBefore;
        bool completedBefore;
    };
    const std::vector<WinCase> cases = {
        {"a first win", 0, false},
        {"a replay that beats one star", 1, true},
        {"a replay that earns fewer stars", 3, true},
    };
    const int index = kLevelWithBestSeven - 1;
    for (const WinCase& win : cases) {
        SCOPED_TRACE(win.what);
        OpenLevel("Enemies", kLevelWithBestSeven);
        UserData& progress = UserData::Instance();
        // Gives even the first win, for which nothing else is prepared, some progress from before
        // it.
        progress.UnlockLevel("Classic", 0);
        if (win.completedBefore) progress.UnlockLevel("Enemies", index);
        if (win.starsBefore > 0) progress.SetStarsForLevel("Enemies", index, win.starsBefore);
        // Read from the file and not from memory, because it is compared below with the copy kept
        // beside the save.
        const std::optional<SavedProgress> before = ReadAsWritten(UserData::SavePath());
        // Drops the lines logged while the case was prepared, so a repair message found below can
        // only come from the win.
        Log::Clear();
        ShowPanel(11);
        EXPECT_FALSE(Log::Contains("has stars but no completed mark")) << "nothing to repair";
        const std::optional<SavedProgress> saved = ReadAsWritten(UserData::SavePath());
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->GetLevelStatus("Enemies", index), 1);
        // 11 swipes against 7 earn two stars in Enemies, where three end at 10. The cases
        // therefore end with 2, 2 and 3 stars, the last keeping its earlier result.
        EXPECT_EQ(saved->GetLevelStars("Enemies", index), std::max(2, win.starsBefore));
        // The copy kept beside the save is the progress before the win: no write of the win
        // held half of it for a crash to leave behind.
        EXPECT_EQ(ReadAsWritten(Serializer::PreviousPath(UserData::SavePath())), before);
    }
}

TEST_F(LevelComplete, FanfareRunsInRealTimeWhileTheGameIsFrozen) {
    OpenLevel("Classic", 1);
    ShowPanel(3);
    EXPECT_EQ(SoundsPlayed("cameraSlide"), 1);
    // Game time stands still during these 3.5 s, so sounds that waited on scaled time would not
    // come. Three stars give three sounds of each kind.
    app->StepSeconds(3.5);
    EXPECT_EQ(SoundsPlayed("clappingSound"), 1);
    EXPECT_EQ(SoundsPlayed("starComingSound"), 3);
    EXPECT_EQ(SoundsPlayed("starSparkleSound"), 3);
    EXPECT_EQ(Time::TimeScale(), 0.0F);
}

TEST_F(LevelComplete, NextLevelButtonOpensTheFollowingLevel) {
    OpenLevel("Traps", 5);
    ShowPanel(4);
    Panel().buttonNextLevel->onClick.Invoke();
    app->StepFrames(1);
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kLevelSelected), 6);
    // ShowPanel froze the time, and the scale outlives the scene change. Without the reset the
    // next level would open frozen.
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(Manager().levelText->text, "Level 6");
    EXPECT_EQ(app->EventCount("completed_panel_button_clicked", "next_level_button"), 1);
}

TEST_F(LevelComplete, LastLevelsNextButtonGoesToTheLevelSelect) {
    OpenLevel("Enemies", LevelEnd::kLastLevel);
    ShowPanel(40);
    Panel().buttonNextLevel->onClick.Invoke();
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    // There is no level after the last, so the selected number must stay as it was instead of
    // going one past the end.
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kLevelSelected), LevelEnd::kLastLevel);
    EXPECT_EQ(Time::TimeScale(), 1.0F);
}

TEST_F(LevelComplete, ReplayAndMenuButtonsSendTheirEventsAndLeave) {
    OpenLevel("Classic", 2);
    ShowPanel(4);
    Panel().buttonReplay->onClick.Invoke();
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kLevelSelected), 2);
    // Replay has loaded the scene afresh, so the new panel must be shown before its menu button
    // can be tried.
    ShowPanel(4);
    Panel().buttonMenu->onClick.Invoke();
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    EXPECT_EQ(app->EventCount("completed_panel_button_clicked", "replay_button"), 1);
    EXPECT_EQ(app->EventCount("completed_panel_button_clicked", "menu_button"), 1);
    EXPECT_EQ(SoundsPlayed("buttonSound"), 2);
}

struct DrawCase {
    float draw;
    bool duel;
};

class WinDraw : public LevelComplete, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(WinDraw, HalfOfTheWinsGoToTheDuel) {
    OpenLevel("Classic", 1);
    WaitForPig();
    // Set directly instead of by swiping; the stored preference below shows that GameOver passes
    // this count on.
    Manager().playerMoves = 4;
    // Scripted right before GameOver and after the pig has appeared, so no earlier random draw can
    // use up the value.
    Random::ScriptNextFloats({GetParam().draw});
    Manager().GameOver(true);
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kPlayerMovesLastLevel), 4);
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), GetParam().duel ? "GameplayRPS" : "Gameplay");
    if (!GetParam().duel) {
        EXPECT_TRUE(Manager().completedScreen->activeSelf());
        EXPECT_EQ(Time::TimeScale(), 0.0F);
    } else {
        // The duel is played in running time, so unlike the panel it must not find the game
        // frozen.
        EXPECT_EQ(Time::TimeScale(), 1.0F);
    }
}

// A draw up to and including 0.5 leads to the duel. 0.5 and 0.5001 pin down which side the limit
// belongs to.
INSTANTIATE_TEST_SUITE_P(Draws, WinDraw,
                         ::testing::Values(DrawCase{0.0F, true}, DrawCase{0.5F, true},
                                           DrawCase{0.5001F, false}, DrawCase{1.0F, false}),
                         [](const ::testing::TestParamInfo<DrawCase>& testCase) {
                             // The draw in ten-thousandths: 0.5001 is "Draw5001".
                             return "Draw" + std::to_string(std::lround(testCase.param.draw * 10000.0F));
                         });

TEST_F(LevelComplete, LossRestartsTheLevelWithANewCount) {
    OpenLevel("Classic", 1);
    WaitForPig();
    // Makes one counted move first, so the 0 expected after the restart shows a real reset.
    Key(eKey::DOWN);
    Manager().GameOver(false);
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(Manager().playerMoves, 0);
    EXPECT_FALSE(Manager().playerSpawned);
    EXPECT_EQ(Time::TimeScale(), 1.0F);
}

TEST_F(LevelComplete, DuelEndsOnThePanel) {
    OpenLevel("Classic", 3);
    // The count has to survive the duel scene, since the panel shown after it still rates the
    // level by these 4 swipes.
    Prefs::SetInt(PreferenceKeys::kPlayerMovesLastLevel, 4);
    SceneManager::LoadSceneNow("GameplayRPS");
    app->StepFrames(1);
    GameObject::FindObjectOfType<EndLevelRPS>()->LevelWon();
    app->StepFrames(1);
    // Found by its own type because Panel would need a GameplayManager in the scene.
    auto* panel = GameObject::FindObjectOfType<LevelEnd>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasStarted());
    EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", 2), 3);
}
