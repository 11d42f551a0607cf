/*
 * Checks how a 5 by 5 board finds a line of four, lists its empty squares, scores a result and
 * treats copies, clearing and bad input. The two parameterised suites build a position, copy it,
 * make one more placement through ApplyMove and read the outcome with CheckWinner and GetScore. A
 * copied board keeps its squares but forgets its winner, so whatever is reported comes from that
 * last placement. The later tests follow longer sequences, where the winning mark and the winning
 * coordinates can part ways.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/minigames/tictactoe/Board.h"
#include "game/minigames/tictactoe/BoardWinner.h"
#include "tests/game/minigames/tictactoe/BoardText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Mark = Board::eBoardMark;
using Line = std::array<BoardPosition, 4>;

Line LineOf(const BoardWinner& winner) {
    return {BoardPosition(winner.x1, winner.y1), BoardPosition(winner.x2, winner.y2),
            BoardPosition(winner.x3, winner.y3), BoardPosition(winner.x4, winner.y4)};
}

// The mark is a separate argument because zero coordinates don't mean that nobody has won: after a
// later move that completes nothing, the earlier winner's mark is still there.
void ExpectNoLine(const BoardWinner& winner, Mark mark) {
    EXPECT_EQ(LineOf(winner), Line{}) << "coordinates must all be 0";
    EXPECT_EQ(winner.mark, mark);
}

void Place(Board& board, const std::vector<BoardPosition>& squares, Mark mark) {
    for (const BoardPosition& square : squares) board.ApplyMove(square, mark);
}

// The name becomes part of the test's name, so within a suite it has to be unique and made of
// letters, digits and underscores.
struct WinCase {
    std::string name;
    std::vector<BoardPosition> before;    // X marks already on the board
    std::vector<BoardPosition> blockers;  // O marks already on the board
    BoardPosition placed;
    // Squares in the order the scan walks them, not the order of placement: ColumnWalkedFromXZero
    // places (3,3) last but expects it third.
    Line expected;
};

class BoardWinningPlacement : public testing::TestWithParam<WinCase> {};

TEST_P(BoardWinningPlacement, ReportsTheFirstRunInScanOrder) {
    const WinCase& c = GetParam();
    Board setUp;
    Place(setUp, c.before, Mark::X);
    Place(setUp, c.blockers, Mark::O);
    // The copy drops a winner that setUp already has. In RunAlreadyOnTheLineOfThePlacement X wins
    // on setUp with (0,0) to (0,3), and the copy has to find that run again when (0,4) is placed.
    Board board(setUp);

    board.ApplyMove(c.placed, Mark::X);

    const BoardWinner winner = board.CheckWinner();
    EXPECT_EQ(winner.mark, Mark::X);
    EXPECT_EQ(LineOf(winner), c.expected);
    // A score is seen from the mark passed in: 1 for the winner, -1 for the opponent, and 0 for
    // both while nobody has won.
    EXPECT_EQ(board.GetScore(Mark::X), 1);
    EXPECT_EQ(board.GetScore(Mark::O), -1);
}

// When one placement completes several runs, the first in scan order is reported: row, then
// column, then diagonal, and within a line the run nearest its start. With (2,2) filling row 2,
// both y 0 to 3 and y 1 to 4 are complete, and the former is expected.
INSTANTIATE_TEST_SUITE_P(
    Lines, BoardWinningPlacement,
    testing::Values(
        WinCase{"FiveInARowGivesTheFirstFourSquaresWalked",
                {{2, 0}, {2, 1}, {2, 3}, {2, 4}},
                {},
                {2, 2},
                {{{2, 0}, {2, 1}, {2, 2}, {2, 3}}}},
        WinCase{"RowEndingAtTheLastSquare",
                {{1, 1}, {1, 2}, {1, 3}},
                {{1, 0}},
                {1, 4},
                {{{1, 1}, {1, 2}, {1, 3}, {1, 4}}}},
        WinCase{"ColumnWalkedFromXZero",
                {{4, 3}, {2, 3}, {1, 3}},
                {},
                {3, 3},
                {{{1, 3}, {2, 3}, {3, 3}, {4, 3}}}},
        WinCase{"MainDiagonal", {{0, 0}, {1, 1}, {2, 2}}, {}, {3, 3}, {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}},
        WinCase{
            "DiagonalAboveTheMain", {{0, 1}, {2, 3}, {3, 4}}, {}, {1, 2}, {{{0, 1}, {1, 2}, {2, 3}, {3, 4}}}},
        WinCase{
            "DiagonalBelowTheMain", {{1, 0}, {2, 1}, {4, 3}}, {}, {3, 2}, {{{1, 0}, {2, 1}, {3, 2}, {4, 3}}}},
        WinCase{
            "AntiDiagonal", {{1, 3}, {3, 1}, {4, 0}}, {{0, 4}}, {2, 2}, {{{1, 3}, {2, 2}, {3, 1}, {4, 0}}}},
        WinCase{"AntiDiagonalAboveWalkedFromXThree",
                {{3, 0}, {2, 1}, {1, 2}},
                {},
                {0, 3},
                {{{3, 0}, {2, 1}, {1, 2}, {0, 3}}}},
        WinCase{"AntiDiagonalBelowWalkedFromXFour",
                {{4, 1}, {2, 3}, {1, 4}},
                {},
                {3, 2},
                {{{4, 1}, {3, 2}, {2, 3}, {1, 4}}}},
        WinCase{"RowBeforeColumnWhenBothComplete",
                {{2, 0}, {2, 1}, {2, 2}, {0, 3}, {1, 3}, {3, 3}},
                {},
                {2, 3},
                {{{2, 0}, {2, 1}, {2, 2}, {2, 3}}}},
        WinCase{"ColumnBeforeDiagonalWhenBothComplete",
                {{0, 0}, {1, 1}, {2, 2}, {0, 3}, {1, 3}, {2, 3}},
                {},
                {3, 3},
                {{{0, 3}, {1, 3}, {2, 3}, {3, 3}}}},
        // The scan walks whole lines, so four already in the line count even without the new mark.
        WinCase{"RunAlreadyOnTheLineOfThePlacement",
                {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
                {},
                {0, 4},
                {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}}),
    [](const testing::TestParamInfo<WinCase>& testCase) { return testCase.param.name; });

struct NoWinCase {
    std::string name;
    // Needs 25 characters, since BoardFromText reads that many without looking at the length.
    std::string board;  // before the placement; the test places on a copy, free of any winner
    BoardPosition placed;
};

class BoardPlacementWithoutLine : public testing::TestWithParam<NoWinCase> {};

TEST_P(BoardPlacementWithoutLine, ReportsZeroCoordinatesAndNoWinner) {
    // A named source forces the copy; a temporary would be taken over whole.
    const Board built = BoardFromText(GetParam().board);
    Board board(built);
    board.ApplyMove(GetParam().placed, Mark::X);
    // Where built already holds four O marks, the X placement must not bring O's line to light. A
    // scan that accepted four equal marks of either kind would fail on
    // FourOfTheOtherMarkOnTheSameLine.
    ExpectNoLine(board.CheckWinner(), Mark::EMPTY);
    EXPECT_EQ(board.GetScore(Mark::X), 0);
    EXPECT_EQ(board.GetScore(Mark::O), 0);
}

// Near misses. Four X marks in row 1 don't count with O between them at (1,2). In
// FourSplitAcrossTwoDiagonals, (1,0), (2,1) and the new (3,2) share one diagonal while (3,3) lies
// on the next, so the longest run is three.
INSTANTIATE_TEST_SUITE_P(Lines, BoardPlacementWithoutLine,
                         testing::Values(NoWinCase{"XXOXXInARow",
                                                   "....."
                                                   "XXOX."
                                                   "....."
                                                   "....."
                                                   ".....",
                                                   {1, 4}},
                                         NoWinCase{"RunOfThree",
                                                   "....."
                                                   "....."
                                                   ".XX.."
                                                   "....."
                                                   ".....",
                                                   {2, 3}},
                                         NoWinCase{"FourOfTheOtherMarkOnTheSameLine",
                                                   "....."
                                                   "O...."
                                                   "O...."
                                                   "O...."
                                                   "O....",
                                                   {0, 0}},
                                         NoWinCase{"FourOfTheOtherMarkElsewhere",
                                                   "OOOO."
                                                   "....."
                                                   "....."
                                                   "....."
                                                   ".....",
                                                   {3, 3}},
                                         NoWinCase{"ShortDiagonalOfThree",
                                                   "..X.."
                                                   ".X..."
                                                   "....."
                                                   "....."
                                                   ".....",
                                                   {2, 0}},
                                         NoWinCase{"FourSplitAcrossTwoDiagonals",
                                                   "....."
                                                   "X...."
                                                   ".X..."
                                                   "...X."
                                                   ".....",
                                                   {3, 2}}),
                         [](const testing::TestParamInfo<NoWinCase>& testCase) {
                             return testCase.param.name;
                         });

TEST(Board, NewBoardIsEmptyAndHasNoWinner) {
    const Board board;
    std::vector<BoardPosition> empty;
    board.GetEmptyPositions(empty);
    // Stops the test on a wrong size, because the loop below reads empty[0] to empty[24].
    ASSERT_EQ(empty.size(), 25U);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(empty[i], BoardPosition(i / 5, i % 5));
        EXPECT_TRUE(board.CheckEmptyPosition(i / 5, i % 5));
    }
    ExpectNoLine(board.CheckWinner(), Mark::EMPTY);
}

TEST(Board, EmptyPositionsAreListedXMajorAndReplaceTheListContent) {
    // O holds the diagonal (1,0), (2,1), (3,2), (4,3) here, so the test also shows that a won
    // board still lists its empty squares.
    const Board board = BoardFromText(
        "XOXOX"
        "O.XO."
        "XOXOX"
        "OXO.X"
        "XOXO.");
    // Three stale entries: if the call appended instead of replacing, the list would have seven.
    std::vector<BoardPosition> empty{{4, 4}, {4, 4}, {4, 4}};
    board.GetEmptyPositions(empty);
    EXPECT_EQ(empty, (std::vector<BoardPosition>{{1, 1}, {1, 4}, {3, 3}, {4, 4}}));
    EXPECT_FALSE(board.CheckEmptyPosition(0, 0));
    EXPECT_TRUE(board.CheckEmptyPosition(1, 4));
}

TEST(Board, FullBoardHasNoEmptyPosition) {
    const Board board = BoardFromText(
        "XOXOX"
        "XOXOX"
        "OXOXO"
        "OXOXO"
        "XOXOX");
    std::vector<BoardPosition> empty{{1, 1}};
    board.GetEmptyPositions(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(Board, WinnerStaysWhileLaterPlacementsCompleteNothing) {
    Board board;
    Place(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, Mark::O);
    ASSERT_EQ(board.CheckWinner().mark, Mark::O);

    board.ApplyMove({4, 4}, Mark::X);

    // The coordinates describe the latest placement and fall back to 0, while the mark of O stays.
    // Code that wants to show the line must read it before another move is made.
    ExpectNoLine(board.CheckWinner(), Mark::O);
    EXPECT_EQ(board.GetScore(Mark::O), 1);
    EXPECT_EQ(board.GetScore(Mark::X), -1);
}

TEST(Board, CopyOfAWonBoardReportsOnlyLinesCompletedOnTheCopy) {
    Board won;
    Place(won, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}, Mark::X);
    ASSERT_EQ(won.CheckWinner().mark, Mark::X);

    Board copy(won);
    ExpectNoLine(copy.CheckWinner(), Mark::EMPTY);
    EXPECT_FALSE(copy.CheckEmptyPosition(1, 2)) << "the squares are copied";
    copy.ApplyMove({3, 3}, Mark::O);
    ExpectNoLine(copy.CheckWinner(), Mark::EMPTY);
    // The last square, (1,4), also lies in the row that holds the four X marks. The scan for a
    // placed O has to pass over them and report O's own line.
    Place(copy, {{2, 4}, {3, 4}, {4, 4}, {1, 4}}, Mark::O);
    EXPECT_EQ(copy.CheckWinner().mark, Mark::O);
    EXPECT_EQ(LineOf(copy.CheckWinner()), (Line{{{1, 4}, {2, 4}, {3, 4}, {4, 4}}}));
}

TEST(Board, ClearEmptiesTheSquaresAndKeepsTheWinner) {
    Board board;
    Place(board, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, Mark::X);
    // Only the squares are reset; the winner's mark and coordinates both survive. Starting over
    // without a winner takes a new Board.
    board.Clear();
    std::vector<BoardPosition> empty;
    board.GetEmptyPositions(empty);
    EXPECT_EQ(empty.size(), 25U);
    EXPECT_EQ(board.CheckWinner().mark, Mark::X);
    EXPECT_EQ(LineOf(board.CheckWinner()), (Line{{{0, 1}, {1, 2}, {2, 3}, {3, 4}}}));
}

TEST(Board, PlacementOutsideTheBoardOrWithAnUnknownMarkIsLoggedAndIgnored) {
    const Engine engine;
    Log::Clear();
    Board board;
    board.ApplyMove({5, 0}, Mark::X);
    board.ApplyMove({0, -1}, Mark::X);
    // The square is free and on the board, so the mark alone is what gets this refused.
    board.ApplyMove({2, 2}, static_cast<Mark>(7));
    std::vector<BoardPosition> empty;
    board.GetEmptyPositions(empty);
    EXPECT_EQ(empty.size(), 25U);
    EXPECT_TRUE(Log::Contains("Board: move outside the board at 5,0"));
    EXPECT_TRUE(Log::Contains("Board: unknown mark 7"));
    // Outside the board the answer is plain false, so this one check covers both range and
    // occupancy for a caller.
    EXPECT_FALSE(board.CheckEmptyPosition(5, 0));
    EXPECT_FALSE(board.CheckEmptyPosition(-1, 2));
}

}  // namespace
