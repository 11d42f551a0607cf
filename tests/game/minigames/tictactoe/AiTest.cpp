/*
 * Pins down how the tic-tac-toe opponent is set up, searches, scores and chooses, using hand-made
 * boards with known answers. A line made by the computer at depth d scores 1/d and one made by its
 * opponent -1/d, so sooner wins and later losses are better; zero means that no line is forced
 * within reach. The tests go from the settings through whole moves to the random choice among
 * equals and the single nodes of the search. Those that draw random numbers or read the log keep
 * an Engine alive meanwhile.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/minigames/tictactoe/Ai.h"
#include "tests/game/minigames/tictactoe/BoardText.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using Mark = Board::eBoardMark;
using Difficulty = Ai::eAiDifficulty;

// Includes the unlimited level, so tests that loop over this list need boards with few empty
// squares.
constexpr std::array<Difficulty, 4> AllDifficulties{Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD,
                                                    Difficulty::IMPOSSIBLE};

std::vector<BoardPosition> PositionsOf(const std::vector<Ai::Move>& moves) {
    std::vector<BoardPosition> positions;
    positions.reserve(moves.size());
    for (const Ai::Move& move : moves) positions.push_back(move.pos);
    return positions;
}

std::vector<float> ScoresOf(const std::vector<Ai::Move>& moves) {
    std::vector<float> scores;
    scores.reserve(moves.size());
    for (const Ai::Move& move : moves) scores.push_back(move.score);
    return scores;
}

Ai MakeAi(Mark mark, Difficulty difficulty) {
    Ai ai;
    ai.SetMark(mark);
    ai.SetDifficulty(difficulty);
    return ai;
}

TEST(AiSettings, NewAiSearchesWithoutLimitAndHasNoMarks) {
    const Ai ai;
    EXPECT_EQ(ai.maxDepth, -1);
    EXPECT_EQ(ai.m_currentDifficulty, Difficulty::IMPOSSIBLE);
    // A new Ai can't search yet: it needs its marks from SetMark, or from the MakeMove that takes
    // a mark.
    EXPECT_EQ(ai.m_aiMark, Mark::EMPTY);
    EXPECT_EQ(ai.m_opponentMark, Mark::EMPTY);
}

TEST(AiSettings, SetMarkGivesTheOpponentTheOtherMark) {
    Ai ai;
    ai.SetMark(Mark::O);
    EXPECT_EQ(ai.m_opponentMark, Mark::X);
    ai.SetMark(Mark::X);
    EXPECT_EQ(ai.m_aiMark, Mark::X);
    EXPECT_EQ(ai.m_opponentMark, Mark::O);
}

TEST(AiSettings, DifficultySetsTheSameDepthEveryTime) {
    const std::array<std::pair<Difficulty, int>, 4> table{{{Difficulty::EASY, 1},
                                                           {Difficulty::NORMAL, 2},
                                                           {Difficulty::HARD, 3},
                                                           {Difficulty::IMPOSSIBLE, -1}}};
    Ai ai;
    // The second round goes from IMPOSSIBLE back to EASY on the same object, so a depth of -1 must
    // not stick.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [difficulty, depth] : table) {
            ai.SetDifficulty(difficulty);
            EXPECT_EQ(ai.maxDepth, depth);
            EXPECT_EQ(ai.m_currentDifficulty, difficulty);
        }
    }
}

TEST(AiSettings, UnknownDifficultyIsStoredAndKeepsTheDepth) {
    Ai ai;
    ai.SetDifficulty(Difficulty::NORMAL);
    // A value outside the enum replaces the stored level but leaves the depth of 2 set by NORMAL.
    ai.SetDifficulty(static_cast<Difficulty>(7));
    EXPECT_EQ(ai.m_currentDifficulty, static_cast<Difficulty>(7));
    EXPECT_EQ(ai.maxDepth, 2);
    ai.SetDifficulty(static_cast<Difficulty>(-1));
    EXPECT_EQ(ai.maxDepth, 2);
}

TEST(AiSettings, ResetDifficultyRestoresTheDepthOfTheStoredLevel) {
    Ai ai;
    ai.SetDifficulty(Difficulty::HARD);
    // The depth is changed behind the stored level's back, so only the level can bring the 3 back.
    ai.maxDepth = 1;
    ai.ResetDifficulty();
    EXPECT_EQ(ai.maxDepth, 3);
}

TEST(AiMove, OneEmptySquareLeftIsTheMoveAtEveryDifficulty) {
    const Engine engine;
    const Board board = BoardFromText(
        "XOXOX"
        "XOXOX"
        "OXO.O"
        "OXOXO"
        "XOXOX");
    for (const Difficulty difficulty : AllDifficulties) {
        Ai ai;
        ai.SetDifficulty(difficulty);
        // This call also gives the Ai its marks, which BestMoves below needs; no SetMark comes
        // before it.
        EXPECT_EQ(ai.MakeMove(Mark::X, board), BoardPosition(2, 3));
        const std::vector<Ai::Move> best = ai.BestMoves(board);
        ASSERT_EQ(best.size(), 1U);
        // The last square completes no line for X, so the only move is a draw and scores 0.
        EXPECT_EQ(best[0].score, 0.0F);
    }
}

TEST(AiMove, FullBoardHasNoMove) {
    const Board board = BoardFromText(
        "XOXOX"
        "XOXOX"
        "OXOXO"
        "OXOXO"
        "XOXOX");
    Ai ai;
    EXPECT_EQ(ai.MakeMove(Mark::O, board), std::nullopt);
    // This overload uses the marks left by the call above and reports failure as false, where the
    // other one returns an empty optional.
    EXPECT_FALSE(ai.MakeMove(board, Ai::Move()));
    EXPECT_TRUE(ai.BestMoves(board).empty());
    EXPECT_FALSE(ai.MinMax(board).is_set);
}

TEST(AiMove, MakeMoveLeavesTheBoardAsItWas) {
    const Engine engine;
    const Board board = BoardFromText(
        "X...."
        ".O..."
        "..X.."
        "....."
        ".....");
    Ai ai;
    ai.SetDifficulty(Difficulty::HARD);
    ASSERT_TRUE(ai.MakeMove(Mark::O, board).has_value());
    std::vector<BoardPosition> empty;
    board.GetEmptyPositions(empty);
    // Three marks on the board leave 25 - 3 = 22 empty squares, the same as before the search.
    EXPECT_EQ(empty.size(), 22U);
}

TEST(AiMove, WithoutMarksThereIsNoMoveAndTheLogSaysWhy) {
    const Engine engine;
    // Cleared first, so the message found below must come from this search.
    Log::Clear();
    const Ai ai;
    EXPECT_TRUE(ai.BestMoves(Board()).empty());
    EXPECT_TRUE(Log::Contains("Ai: the computer and its opponent need the marks X and O"));
}

// The best squares must be listed row by row, because the result is compared in order, and all of
// them share the one score.
struct SearchCase {
    std::string name;
    std::string board;
    Mark mark;
    std::vector<BoardPosition> best;
    float score;
};

class AiSearchAtEveryDifficulty : public testing::TestWithParam<SearchCase> {};

// Even EASY finds these answers, since it sees its own move at depth 1 and the reply at depth 2. A
// win at once scores 1, and a loss to the reply scores -1/2. When two threats can't both be
// blocked, all eight squares lose alike and all are returned.
TEST_P(AiSearchAtEveryDifficulty, FindsTheOnlyGoodMoves) {
    const SearchCase& c = GetParam();
    const Board board = BoardFromText(c.board);
    for (const Difficulty difficulty : AllDifficulties) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        const std::vector<Ai::Move> best = MakeAi(c.mark, difficulty).BestMoves(board);
        EXPECT_EQ(PositionsOf(best), c.best);
        EXPECT_EQ(ScoresOf(best), std::vector<float>(c.best.size(), c.score));
    }
}

// IMPOSSIBLE searches to the end, so these boards have eight empty squares.
INSTANTIATE_TEST_SUITE_P(
    Threats, AiSearchAtEveryDifficulty,
    testing::Values(SearchCase{"ImmediateWinBeatsBlocking",
                               "XOXO."
                               "OXOX."
                               "OOXX."
                               "X.O.."
                               "OXO.O",
                               Mark::X,
                               {{3, 3}},
                               1.0F},
                    SearchCase{"TwoWinningSquaresAreBothBest",
                               "O...."
                               "X.OOO"
                               "O.XXX"
                               "XO.OO"
                               "XXX.X",
                               Mark::X,
                               {{2, 1}, {4, 3}},
                               1.0F},
                    SearchCase{"SingleThreatIsBlocked",
                               "XXX.."
                               ".OOXO"
                               "O..X."
                               "OOXOO"
                               "XX..X",
                               Mark::O,
                               {{0, 3}},
                               0.0F},
                    SearchCase{"TwoThreatsMakeEveryMoveLoseWithTheReply",
                               "XO.XO"
                               "OOXX."
                               "OXX.O"
                               ".OO.."
                               "X.XX.",
                               Mark::O,
                               {{0, 2}, {1, 4}, {2, 3}, {3, 0}, {3, 3}, {3, 4}, {4, 1}, {4, 4}},
                               -0.5F}),
    [](const testing::TestParamInfo<SearchCase>& testCase) { return testCase.param.name; });

TEST(AiMove, SingleThreatOnAnOpenBoardIsBlockedAtEveryDepth) {
    const Board board = BoardFromText(
        ".X.O."
        "....."
        ".O..X"
        "O.XX."
        "....O");
    // IMPOSSIBLE is absent because it would search to the end of the game from 17 empty squares. O
    // holds three squares of a diagonal, and any move but (1, 2) loses to the reply.
    for (const Difficulty difficulty : {Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        const std::vector<Ai::Move> best = MakeAi(Mark::X, difficulty).BestMoves(board);
        EXPECT_EQ(PositionsOf(best), (std::vector<BoardPosition>{{1, 2}}));
        EXPECT_EQ(ScoresOf(best), std::vector<float>{0.0F});
    }
}

TEST(AiMove, EasySeesTheRepliesButNoFurther) {
    // X to move makes an open three on row 2 with (2, 3): a line next turn whatever O does.
    const Board board = BoardFromText(
        "O...."
        "....."
        ".XX.."
        "....."
        "....O");
    const std::vector<Ai::Move> easy = MakeAi(Mark::X, Difficulty::EASY).BestMoves(board);
    // EASY looks no further than the reply, and no line can be made by then, so all 25 - 4 = 21
    // empty squares tie at 0.
    EXPECT_EQ(easy.size(), 21U);
    EXPECT_EQ(ScoresOf(easy), std::vector<float>(21, 0.0F));
    // After (2, 3) the row is open at both (2, 0) and (2, 4). O can close only one, so X makes the
    // line at depth 3 and scores 1/3. NORMAL, with a limit of 2, already sees that far.
    for (const Difficulty deeper : {Difficulty::NORMAL, Difficulty::HARD}) {
        const std::vector<Ai::Move> best = MakeAi(Mark::X, deeper).BestMoves(board);
        EXPECT_EQ(PositionsOf(best), (std::vector<BoardPosition>{{2, 3}}));
        EXPECT_EQ(ScoresOf(best), std::vector<float>{1.0F / 3.0F});
    }
}

TEST(AiMove, LaterLossCostsLessThanASoonerOne) {
    // O threatens (1, 1); after the block O can still make two threats at once.
    const Board board = BoardFromText(
        "X...."
        "..XOX"
        ".O..X"
        ".O..."
        ".O...");
    const Ai hard = MakeAi(Mark::X, Difficulty::HARD);
    const std::vector<Ai::Move> best = hard.BestMoves(board);
    EXPECT_EQ(PositionsOf(best), (std::vector<BoardPosition>{{1, 1}}));
    // O's line comes with its second reply, at depth 4, so the block scores -1/4. That is still
    // better than the -1/2 of leaving (1, 1) open, as the next check shows for (0, 1).
    EXPECT_EQ(ScoresOf(best), std::vector<float>{-0.25F});
    EXPECT_EQ(hard.MinMove(board, {0, 1}, 1).score, -0.5F);
    // NORMAL sees only to depth 3, one short of the loss, so the same block looks like a draw.
    EXPECT_EQ(ScoresOf(MakeAi(Mark::X, Difficulty::NORMAL).BestMoves(board)), std::vector<float>{0.0F});
}

TEST(AiMove, OpeningMoveIsAnySquareInBoardOrder) {
    const std::vector<Ai::Move> best = MakeAi(Mark::O, Difficulty::HARD).BestMoves(Board());
    // Four placements give each side at most two marks, so HARD can't tell the squares apart and
    // returns all 25.
    ASSERT_EQ(best.size(), 25U);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(best[i].pos, BoardPosition(i / 5, i % 5));
        EXPECT_EQ(best[i].score, 0.0F);
        EXPECT_TRUE(best[i].is_set);
    }
}

TEST(AiMove, TheRandomIndexPicksFromTheBestMovesInOrder) {
    const Engine engine;
    // On an empty board all squares tie in board order, so index 7 is row 7 / 5 = 1, column 7 % 5
    // = 2.
    Random::ScriptNextInts({7});
    Ai ai;
    ai.SetDifficulty(Difficulty::EASY);
    EXPECT_EQ(ai.MakeMove(Mark::X, Board()), BoardPosition(1, 2));
    // Keeps the scripted numbers from reaching later tests.
    Random::ClearScript();
}

TEST(AiChoice, EveryEqualBestMoveIsChosenAboutEquallyOften) {
    const Engine engine;
    const std::vector<Ai::Move> moves{
        {1.0F, {0, 0}}, {1.0F, {1, 3}}, {1.0F, {2, 2}}, {1.0F, {4, 4}}, {1.0F, {4, 0}}};
    // The fixed seed makes the counts the same in every run, so the bounds below can't fail by
    // chance now and then.
    Random::Seed(20240611U);
    constexpr int Draws = 50000;
    std::array<int, 5> counts{};
    for (int i = 0; i < Draws; ++i) {
        const Ai::Move chosen = Ai::ChooseMove(moves);
        for (std::size_t j = 0; j < moves.size(); ++j) {
            // Moves are told apart by position alone, so the five positions must differ.
            if (chosen.pos == moves[j].pos) ++counts[j];
        }
    }
    // Each count is near 10000 with a spread of about 90; the bound is ten spreads wide.
    for (const int count : counts) {
        EXPECT_GT(count, 9100);
        EXPECT_LT(count, 10900);
    }
}

// With nothing to choose from, the caller gets a move whose is_set is false, so that flag has to
// be read before the position.
TEST(AiChoice, EmptyListGivesAnUnsetMove) { EXPECT_FALSE(Ai::ChooseMove({}).is_set); }

TEST(AiNodes, MinMoveAndMaxMoveScoreTheirOwnPlacement) {
    const Board board = BoardFromText(
        "XXX.."
        "OOO.."
        "....."
        "....."
        ".....");
    const Ai ai = MakeAi(Mark::X, Difficulty::HARD);
    // MinMove places the computer's own mark and then looks for the opponent's best reply. X
    // completes row 0 at depth 3, so the score is 1/3.
    const Ai::Move win = ai.MinMove(board, {0, 3}, 3);
    EXPECT_TRUE(win.is_set);
    EXPECT_EQ(win.score, 1.0F / 3.0F);
    EXPECT_EQ(win.pos, BoardPosition(0, 3));
    // MaxMove places the opponent's mark: O completes row 1 at depth 2, which gives -1/2.
    EXPECT_EQ(ai.MaxMove(board, {1, 3}, 2).score, -0.5F);
    EXPECT_EQ(ai.MinMove(board, {4, 4}, 1).score, -0.5F) << "O completes row 1 with the reply";
    // The limit is 3, so at depth 4 the replies are no longer searched and O's open line in row 1
    // goes unnoticed.
    EXPECT_EQ(ai.MinMove(board, {4, 4}, 4).score, 0.0F) << "beyond the horizon nothing counts";
}

TEST(AiNodes, OutOfRangeRequestsGiveAnUnsetMove) {
    const Ai ai = MakeAi(Mark::X, Difficulty::HARD);
    // Row 5 is off the board, whose rows run from 0 to 4.
    EXPECT_FALSE(ai.MinMove(Board(), {5, 0}, 1).is_set);
    // Depth counts from 1, the computer's first move, so 0 is refused, and so is the far too large
    // 1000 below.
    EXPECT_FALSE(ai.MaxMove(Board(), {0, 0}, 0).is_set);
    EXPECT_FALSE(ai.MinMove(Board(), {0, 0}, 1000).is_set);
}

TEST(AiNodes, FillingTheLastSquareWithoutALineIsUnset) {
    const Board board = BoardFromText(
        "XOXOX"
        "XOXOX"
        "OXO.O"
        "OXOXO"
        "XOXOX");
    const Ai ai = MakeAi(Mark::O, Difficulty::HARD);
    // O at (2, 3) makes three in a row along row 2, column 3 and a diagonal, but never four. With
    // no line and no empty square left there is no reply to score, so the node stays unset.
    EXPECT_FALSE(ai.MinMove(board, {2, 3}, 1).is_set);
    // The same holds for the opponent's mark: X completes no line there either.
    EXPECT_FALSE(ai.MaxMove(board, {2, 3}, 2).is_set);
}

}  // namespace
