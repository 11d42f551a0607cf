/*
 * Plays tic-tac-toe through the app, first with a simulated child who taps squares and then with
 * autoplay over ten seeds. The child's moves come from trying marks on copies of the live board,
 * and the loop taps only when the match says it is the child's turn. After the end panel shows,
 * the result stored in the match is compared with the headline, the win counters and the scene the
 * exit leads to. Either player can be the computer, so the tests work out the child's side from
 * is_ai.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
using eGameState = Game5TicTacToeBoard::eGameState;

// Null when no match is in the scene; the callers use it only once the game is open.
Game5TicTacToeBoard* Match() { return GameObject::FindObjectOfType<Game5TicTacToeBoard>(); }

bool EndPanelShows() {
    const GameObject* panel = GameObject::Find("endPanel");
    return panel != nullptr && panel->activeSelf();
}

// The child's choice: a square that completes its line, else one that blocks the computer's,
// else the first empty square.
int ChooseSquare(const Game5TicTacToeBoard& match) {
    // The child is whichever player is not the computer, and may hold either mark.
    const Game5TicTacToeBoard::Player& child = match.playerOne.is_ai ? match.playerTwo : match.playerOne;
    const Board::eBoardMark other =
        child.mark == Board::eBoardMark::X ? Board::eBoardMark::O : Board::eBoardMark::X;
    std::vector<BoardPosition> empty;
    match.board.GetEmptyPositions(empty);
    // The child's own mark is tried on every empty square before the other mark, so a winning move
    // is preferred to a block.
    for (const Board::eBoardMark mark : {child.mark, other}) {
        for (const BoardPosition& position : empty) {
            // Each trial starts from a copy, so the match's board is left untouched.
            Board trial(match.board);
            trial.ApplyMove(position, mark);
            // A score of 1 for the tried mark means the move wins. The square number is x * 5 + y,
            // so position (1, 2) gives 7 and the tap goes to Square7.
            if (trial.GetScore(mark) == 1) return position.x * 5 + position.y;
        }
    }
    // Needs at least one empty square, which an unfinished match on the child's turn provides.
    return empty.front().x * 5 + empty.front().y;
}
}  // namespace

class TicTacToeJourney : public MinigameSceneFixture {};

TEST_F(TicTacToeJourney, ChildPlaysAWholeMatchByTapsFromThePageToTheEndPanelAndBack) {
    Open("MinigamesPage");
    app->StepFrames(1);
    EXPECT_TRUE(app->TapObject("Game5TicTacToeScene"));
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Game5TicTacToeScene");
    app->StepSeconds(1.7);
    EXPECT_TRUE(app->TapObject("HelpPanelClose"));

    int taps = 0;
    for (int frame = 0; frame < 60 * 120 && !EndPanelShows(); ++frame) {
        Game5TicTacToeBoard& match = *Match();
        const bool childsTurn = !match.finished && !match.enemyTurn &&
                                match.currentPlayerTurn != Game5TicTacToeBoard::eTurn::NONE;
        // The turn picture must be fully opaque as well; until then the loop steps a frame instead
        // of tapping.
        if (childsTurn && match.turnPiggy->alpha == 1.0F) {
            EXPECT_TRUE(app->TapObject("Square" + std::to_string(ChooseSquare(match))));
            ++taps;
        } else {
            app->StepFrames(1);
        }
    }
    ASSERT_TRUE(EndPanelShows());
    const Game5TicTacToeBoard& match = *Match();
    EXPECT_TRUE(match.finished);
    // One piggy image per tap shows that every tap placed a mark and none was lost or counted
    // twice.
    EXPECT_EQ(static_cast<int>(match.piggyBoardImages.size()), taps);
    EXPECT_GE(taps, 3);
    const std::string headline = Object("endPanel").GetChild(0).GetChild(4).GetComponent<Text>()->text;
    switch (match.gameState) {
        case eGameState::DRAW:
            EXPECT_EQ(headline, "Draw !");
            break;
        case eGameState::PLAYER_ONE_WIN:
        case eGameState::PLAYER_TWO_WIN:
            // A loss keeps the card's own headline.
            EXPECT_EQ(headline, (match.gameState == eGameState::PLAYER_ONE_WIN) == !match.playerOne.is_ai
                                    ? "Win !"
                                    : "Try Again !");
            break;
        default:
            ADD_FAILURE() << "the match ended without a result";
    }
    // A draw adds to neither counter; otherwise exactly one win is recorded between the two
    // players.
    EXPECT_EQ(match.playerOne.wins + match.playerTwo.wins, match.gameState == eGameState::DRAW ? 0 : 1);

    app->StepSeconds(4.0);
    EXPECT_TRUE(app->TapObject("endPanelExit"));
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    const SoundManager& sounds = *SoundManager::instance;
    EXPECT_TRUE(sounds.backgroundMusicPlayer->IsPlaying());
    // The page's own music must be back on the player, not just any tune.
    EXPECT_EQ(sounds.backgroundMusicPlayer->clip, sounds.bgMusic[3]);
    EXPECT_EQ(app->EventCount("minigame_selected", "Game5TicTacToeScene"), 1);
    // The selection is the only event recorded, so leaving by endPanelExit adds none.
    EXPECT_EQ(events->Events().size(), 1U);
}

// Played by autoplay, the child wins some matches, draws some and loses some, so that seeded
// journeys reach every end panel.
TEST_F(TicTacToeJourney, AutoplayWinsDrawsAndLosesOverTenSeeds) {
    std::map<std::string, std::vector<unsigned>> ends;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        BootAt(seed, true);
        Open(Game5TicTacToeScene::kName);
        app->StepUntil(EndPanelShows, 180.0);
        ASSERT_TRUE(EndPanelShows()) << "seed " << seed;
        const Game5TicTacToeBoard& match = *Match();
        // The winning state depends on the seat: if player one is the computer, the child wins
        // with PLAYER_TWO_WIN.
        const eGameState childWins =
            match.playerOne.is_ai ? eGameState::PLAYER_TWO_WIN : eGameState::PLAYER_ONE_WIN;
        const std::string end = match.gameState == eGameState::DRAW ? "drew"
                                : match.gameState == childWins      ? "won"
                                                                    : "lost";
        ends[end].push_back(seed);
    }
    // Indexing the map creates an empty list for an outcome that never came up, so the check fails
    // cleanly and prints the seeds behind the others.
    for (const char* end : {"won", "drew", "lost"})
        EXPECT_FALSE(ends[end].empty()) << "never " << end << ": " << ::testing::PrintToString(ends);
}
