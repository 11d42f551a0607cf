#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/platform/PlayClock.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/maze/GameplayManager.h"
#include "game/minigames/airhockey/Game6AirHockeyGameplay.h"
#include "game/minigames/airhockey/Game6AirHockeyPuck.h"
#include "game/minigames/racing/Game1RacingPlayerController.h"
#include "game/minigames/tictactoe/Game5TicTacToeBoard.h"
#include "game/services/GameSettings.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/save/UserData.h"
#include "game/services/stats/PlayStats.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/game/menus/OneDataFolder.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
// Level 14 has the best count 7 in every theme: 9 swipes earn three stars on Classic, 11 two
// on Enemies and 10 one on Traps.
constexpr int kLevel = 14;

// The child's choice in four in a row: a square that completes its line, else one that
// blocks the computer's, else the first empty square.
std::string ChooseSquare(const Game5TicTacToeBoard& match) {
    const Board::eBoardMark child = match.playerOne.is_ai ? match.playerTwo.mark : match.playerOne.mark;
    const Board::eBoardMark other =
        child == Board::eBoardMark::X ? Board::eBoardMark::O : Board::eBoardMark::X;
    std::vector<BoardPosition> empty;
    match.board.GetEmptyPositions(empty);
    const auto square = [](BoardPosition position) {
        return "Square" + std::to_string(position.x * Board::Side + position.y);
    };
    for (const Board::eBoardMark mark : {child, other}) {
        for (const BoardPosition& position : empty) {
            Board trial(match.board);
            trial.ApplyMove(position, mark);
            if (trial.GetScore(mark) == 1) return square(position);
        }
    }
    return square(empty.front());
}

class ProgressPage : public OneDataFolder {
protected:
    TestApp& Boot(const char* scene, unsigned seed = 1234, bool autoplay = false) {
        options.autoplay = autoplay;
        return Restart(scene, seed);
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

    // Races to the line, driven by the game's own player or with no hand on the arrows, and
    // returns the time the end card shows.
    std::string FinishRace(unsigned seed, bool autoplay) {
        Boot("Game1RacingScene", seed, autoplay);
        const auto endPanelShows = [] {
            const auto* race = GameObject::FindObjectOfType<Game1RacingPlayerController>();
            return race != nullptr && race->endPanel->activeSelf();
        };
        EXPECT_TRUE(app->StepUntil(endPanelShows, 240.0));
        const auto& race = *GameObject::FindObjectOfType<Game1RacingPlayerController>();
        const std::string card = race.endPanel->GetChild(0).GetChild(3).GetComponent<Text>()->text;
        EXPECT_EQ(card, "Your Time: " + Game1RacingPlayerController::TimeText(race.timePlayed));
        app->StepSeconds(1.0);
        return card.substr(card.find(' ', card.find(' ') + 1) + 1);
    }

    // Plays four in a row by taps on the squares to the end of the match.
    Game5TicTacToeBoard::eGameState PlayFourInARow(unsigned seed) {
        Boot("Game5TicTacToeScene", seed);
        app->StepSeconds(1.7);
        EXPECT_TRUE(app->TapObject("HelpPanelClose"));
        const auto endPanelShows = [] {
            const GameObject* panel = GameObject::Find("endPanel");
            return panel != nullptr && panel->activeSelf();
        };
        for (int frame = 0; frame < 60 * 180 && !endPanelShows(); ++frame) {
            const auto& match = *GameObject::FindObjectOfType<Game5TicTacToeBoard>();
            const bool childsTurn = !match.finished && !match.enemyTurn &&
                                    match.currentPlayerTurn != Game5TicTacToeBoard::eTurn::NONE &&
                                    match.turnPiggy->alpha == 1.0F;
            if (childsTurn) {
                EXPECT_TRUE(app->TapObject(ChooseSquare(match)));
            } else {
                app->StepFrames(1);
            }
        }
        EXPECT_TRUE(endPanelShows());
        return GameObject::FindObjectOfType<Game5TicTacToeBoard>()->gameState;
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
};
}  // namespace

TEST_F(ProgressPage, AJourneysFiguresAreWhatThePageShows) {
    WinLevel("Classic", 9);
    WinLevel("Enemies", 11);
    WinLevel("Traps", 10);
    FinishAirHockey(9, 4);
    FinishAirHockey(3, 9);
    // A race in three-star time by the game's own driver, then a slower one without a hand
    // on the arrows: the best is the faster, though it came first.
    const std::string fast = FinishRace(4, true);
    const std::string slow = FinishRace(1, false);
    ASSERT_LT(fast, slow);
    // With this seed the taps of the chosen squares end the match drawn.
    ASSERT_EQ(PlayFourInARow(10), Game5TicTacToeBoard::eGameState::DRAW);
    OpenProgressPage();

    EXPECT_EQ(TextOf("worldClassic"), "1 of 30 levels, 3 of 90 stars, last played 14");
    EXPECT_EQ(TextOf("worldEnemies"), "1 of 30 levels, 2 of 90 stars, last played 14");
    EXPECT_EQ(TextOf("worldTraps"), "1 of 30 levels, 1 of 90 stars, last played 14");
    EXPECT_EQ(TextOf("minigameAirHockey"), "Played 2, won 1, best score 9");
    EXPECT_EQ(TextOf("minigameRacing"), "Played 2, won 1, best time " + fast);
    EXPECT_EQ(TextOf("minigameTicTacToe"), "Played 1: won 0, draws 1, lost 0");
    EXPECT_EQ(TextOf("minigameJump"), "Not played yet");

    // The races alone took three minutes of the journey's time; a hidden window counts nothing.
    const int journey = PlayStats::Instance().TodaySeconds();
    EXPECT_GE(journey, 80 + 98);
    const auto today = [](int seconds) { return "Today: " + std::to_string(seconds / 60) + " min"; };
    EXPECT_EQ(TextOf("todayTotal"), today(journey));
    PlayClock::SetWindowShown(false);
    app->StepSeconds(300.0);
    EXPECT_EQ(TextOf("todayTotal"), today(journey));
    PlayClock::SetWindowShown(true);
    app->StepSeconds(125.0);
    EXPECT_EQ(TextOf("todayTotal"), today(journey + 125));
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

// Side by side or one above the other, no text of the page runs into another at any screen
// shape in any language the game speaks, with the longest figures the record can hold.
TEST_F(ProgressPage, NoTextRunsIntoAnotherAtAnyShapeInAnyLanguage) {
    nlohmann::json games = nlohmann::json::object();
    for (std::size_t game = 0; game < PlayStats::kMinigameCount; ++game) {
        constexpr std::int64_t kMost = PlayStats::kMaxCount;
        games[std::string(PlayStats::KeyOf(static_cast<PlayStats::eMinigame>(game)))] = {
            {"played", kMost}, {"won", kMost}, {"drawn", kMost}, {"lost", kMost}, {"best", kMost}};
    }
    nlohmann::json worlds = nlohmann::json::object();
    for (const char* theme : {"Classic", "Enemies", "Traps"}) worlds[theme] = {{"lastLevel", 30}};
    std::ofstream(folder / "stats.json") << nlohmann::json{
        {"version", 1},
        {"worlds", worlds},
        {"minigames", games},
        {"days", nlohmann::json::array()}}.dump();
    // Texts beside each other keep a space between them (a wrapped text is drawn its box wide).
    constexpr float kGap = 6.0F;
    const auto widened = [](Rect rect) {
        return Rect{rect.x - kGap, rect.y, rect.width + 2.0F * kGap, rect.height};
    };
    const auto runInto = [](const Rect& a, const Rect& b) {
        constexpr float kSlack = 1.0F;
        return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
               a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
    };
    for (const auto& [width, height] : {std::pair{540, 720}, {540, 960}, {540, 1080}, {540, 1260}}) {
        for (const Translation::Language& language : Translation::Languages()) {
            const std::string where =
                std::to_string(width) + "x" + std::to_string(height) + " " + std::string(language.code);
            options.width = width;
            options.height = height;
            options.sizeChosen = true;
            Boot("MainMenu");
            ASSERT_TRUE(Translation::Choose(language.code, "test")) << where;
            SceneManager::LoadSceneNow("ProgressPage");
            RenderSystem::Instance().SetDrawEveryFrame(true);
            app->StepFrames(2);
            ASSERT_NE(TextOf("minigameJump").find(std::to_string(PlayStats::kMaxCount)), std::string::npos)
                << where << ": the record was read";
            std::vector<const Text*> texts;
            GameObject::ForEachActive([&texts](GameObject& object) {
                const Text* text = object.GetComponent<Text>();
                if (text != nullptr && object.activeInHierarchy() && text->DrawnPixelSize() > 0)
                    texts.push_back(text);
                return true;
            });
            ASSERT_GT(texts.size(), 20U) << where;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(runInto(widened(texts[i]->DrawnScreenRect()), texts[j]->DrawnScreenRect()))
                        << where << ": " << texts[i]->gameObject().name() << " runs into "
                        << texts[j]->gameObject().name();
                }
            }
        }
    }
}
