#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayClock.h"
#include "engine/ui/Text.h"
#include "game/maze/GameplayManager.h"
#include "game/minigames/airhockey/Game6AirHockeyGameplay.h"
#include "game/minigames/airhockey/Game6AirHockeyPuck.h"
#include "game/services/GameSettings.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/save/UserData.h"
#include "game/services/stats/PlayStats.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {
// Level 14 has the best count 7 in every theme: 9 swipes earn three stars on Classic, 11 two
// on Enemies and 10 one on Traps.
constexpr int kLevel = 14;

std::string TextOf(std::string_view name) {
    const GameObject* object = GameObject::Find(name);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : "(no " + std::string(name) + ")";
}

bool Shows(std::string_view name) {
    const GameObject* object = GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
}

// Every app of one test keeps its files in the same folder, as restarts of the game do.
class ProgressPage : public ::testing::Test {
protected:
    void SetUp() override { options.dataDir = folder.string(); }
    void TearDown() override {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    TestApp& Boot(const char* scene) {
        app.reset();
        app = std::make_unique<TestApp>(scene, 1234, options);
        return *app;
    }

    // Wins a level as the level-complete panel sees it: with the given swipes.
    void WinLevel(const char* theme, int moves) {
        Boot("MainMenu");
        Prefs::SetString(PreferenceKeys::kThemeSelected, theme);
        Prefs::SetInt(PreferenceKeys::kLevelSelected, kLevel);
        SceneManager::LoadSceneNow("Gameplay");
        Prefs::SetInt(PreferenceKeys::kPlayerMovesLastLevel, moves);
        Time::SetTimeScale(0.0F);
        GameObject::FindObjectOfType<GameplayManager>()->completedScreen->SetActive(true);
        app->StepFrames(1);
    }

    // Plays an air-hockey match to its end at the given score.
    void FinishAirHockey(int child, int computer) {
        Boot("Game6AirHockeyScene");
        app->StepSeconds(2.0);
        auto* match = GameObject::FindObjectOfType<Game6AirHockeyGameplay>();
        const bool childWins = child > computer;
        match->scorePlayer = childWins ? child - 1 : child;
        match->scoreEnemy = childWins ? computer : computer - 1;
        match->UpdateScore(std::string(childWins ? Game6AirHockeyPuck::kGoalPostEnemy
                                                 : Game6AirHockeyPuck::kGoalPostPlayer));
        app->StepSeconds(3.5);
    }

    // The parents page, its "Progress" row and a right answer at the gate.
    void OpenProgressPage() {
        Boot("ParentsPage");
        app->StepFrames(2);
        ASSERT_TRUE(app->TapObject("buttonProgress"));
        app->StepFrames(2);
        EXPECT_NE(SceneManager::ActiveSceneName(), "ProgressPage") << "the page waits for the gate";
        ASSERT_TRUE(AnswerGate(*app, true));
        app->StepFrames(2);
        ASSERT_EQ(SceneManager::ActiveSceneName(), "ProgressPage");
    }

    std::filesystem::path folder = TestApp::MakeTempFolder();
    LaunchOptions options;
    std::unique_ptr<TestApp> app;
};
}  // namespace

TEST_F(ProgressPage, AJourneysFiguresAreWhatThePageShows) {
    WinLevel("Classic", 9);
    WinLevel("Enemies", 11);
    WinLevel("Traps", 10);
    FinishAirHockey(9, 4);
    FinishAirHockey(3, 9);
    OpenProgressPage();

    EXPECT_EQ(TextOf("worldClassic"), "1 of 30 levels, 3 of 90 stars, last played 14");
    EXPECT_EQ(TextOf("worldEnemies"), "1 of 30 levels, 2 of 90 stars, last played 14");
    EXPECT_EQ(TextOf("worldTraps"), "1 of 30 levels, 1 of 90 stars, last played 14");
    EXPECT_EQ(TextOf("minigameAirHockey"), "Played 2, won 1, best score 9");
    EXPECT_EQ(TextOf("minigameRacing"), "Not played yet");
    EXPECT_EQ(TextOf("minigameTicTacToe"), "Not played yet");

    // The journey took well under a minute; a hidden window counts nothing.
    EXPECT_EQ(TextOf("todayTotal"), "Today: 0 min");
    PlayClock::SetWindowShown(false);
    app->StepSeconds(300.0);
    EXPECT_EQ(TextOf("todayTotal"), "Today: 0 min");
    PlayClock::SetWindowShown(true);
    app->StepSeconds(125.0);
    EXPECT_EQ(TextOf("todayTotal"), "Today: 2 min");
    EXPECT_TRUE(Shows("dayBar13"));
    EXPECT_FALSE(Shows("dayBar12"));
}

TEST_F(ProgressPage, ClearingAsksFirstThenRemovesProgressAndFiguresAndKeepsTheSettings) {
    WinLevel("Classic", 9);
    FinishAirHockey(9, 2);
    GameSettings::SetMusicOn(false);
    OpenProgressPage();

    ASSERT_TRUE(app->TapObject("buttonClearProgress"));
    app->StepFrames(1);
    ASSERT_TRUE(Shows("clearConfirm"));
    ASSERT_TRUE(app->TapObject("buttonClearCancel"));
    app->StepFrames(1);
    EXPECT_FALSE(Shows("clearConfirm"));
    EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", kLevel - 1), 3) << "keeping clears nothing";

    ASSERT_TRUE(app->TapObject("buttonClearProgress"));
    app->StepFrames(1);
    ASSERT_TRUE(app->TapObject("buttonClearConfirm"));
    app->StepFrames(1);
    EXPECT_FALSE(Shows("clearConfirm"));
    EXPECT_EQ(TextOf("worldClassic"), "0 of 30 levels, 0 of 90 stars");
    EXPECT_EQ(TextOf("minigameAirHockey"), "Not played yet");

    // What a restart reads.
    Boot("MainMenu");
    app->StepFrames(2);
    EXPECT_EQ(UserData::Instance().GetLevelStatus("Classic", kLevel - 1), 0);
    EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", kLevel - 1), 0);
    EXPECT_EQ(PlayStats::Instance().LastLevel("Classic"), 0);
    EXPECT_EQ(PlayStats::Instance().Minigame(PlayStats::eMinigame::AIRHOCKEY).played, 0);
    EXPECT_FALSE(GameSettings::MusicOn()) << "the settings stay";
}

TEST_F(ProgressPage, ADamagedRecordIsKeptAsideAndTheGamePlaysOn) {
    WinLevel("Classic", 9);
    app.reset();
    const std::filesystem::path stats = folder / "stats.json";
    std::ofstream(stats, std::ios::binary | std::ios::trunc) << "{\"version\": 1, \"days\": [";

    OpenProgressPage();
    EXPECT_FALSE(AtomicFile::KeptAside(stats).empty());
    EXPECT_EQ(TextOf("worldClassic"), "1 of 30 levels, 3 of 90 stars") << "the save itself is untouched";

    FinishAirHockey(9, 0);
    OpenProgressPage();
    EXPECT_EQ(TextOf("minigameAirHockey"), "Played 1, won 1, best score 9");
}
