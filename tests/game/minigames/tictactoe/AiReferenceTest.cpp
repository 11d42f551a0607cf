/*
 * Compares the game's tic-tac-toe search with a plain reference search, move by move and bit by
 * bit. Positions are generated as 25-character texts from fixed seeds, sorted into kinds such as
 * quiet, threatened or already won, and turned into boards only when compared. Each parameterized
 * case pairs a difficulty with a kind of position, and limits on empty squares keep the slow
 * reference affordable. A last test skips the choice of a move and compares the inner nodes of
 * both searches directly.
 */
#include "bench/reference/ReferenceAi.h"
#include "game/minigames/tictactoe/Ai.h"
#include "game/minigames/tictactoe/Board.h"
#include "game/minigames/tictactoe/BoardWinner.h"
#include "tests/game/minigames/tictactoe/BoardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

// The pruned search must decide exactly as the plain full-width one: the same best moves in
// the same order with bit-identical scores, on every kind of position and at every depth.
namespace {

using Mark = Board::eBoardMark;
using Difficulty = Ai::eAiDifficulty;

// Squares are numbered row by row, so index 13 on the 5 by 5 board is row 2, column 3.
constexpr int Squares = Board::Side * Board::Side;
// The plain search to the end of the game is only affordable on well-filled boards.
constexpr int MaxEmptyForUnlimitedDepth = 8;
// A board with 17 or more empty squares counts as open at depth 3 and is compared less thoroughly.
constexpr int MaxEmptyForBothMarksAtDepthThree = 16;

// Sets up the text without the given square, then places that mark last and asks for a winner. The
// square must hold X or O, since anything other than X is placed as O. The callers pass only texts
// that had no line before this mark, so a winner means that this mark made it.
bool CompletesLine(const std::string& text, int square) {
    Board board;
    for (int i = 0; i < Squares; ++i) {
        if (i != square && text[i] != '.') {
            board.ApplyMove({i / Board::Side, i % Board::Side}, text[i] == 'X' ? Mark::X : Mark::O);
        }
    }
    Board placed(board);
    placed.ApplyMove({square / Board::Side, square % Board::Side}, text[square] == 'X' ? Mark::X : Mark::O);
    return placed.CheckWinner().mark != Mark::EMPTY;
}

// Tries both marks on every empty square, whoever is to move, so a threat by either side counts.
bool HasThreat(const std::string& text) {
    for (int square = 0; square < Squares; ++square) {
        if (text[square] != '.') continue;
        for (const char mark : {'X', 'O'}) {
            std::string next = text;
            next[square] = mark;
            if (CompletesLine(next, square)) return true;
        }
    }
    return false;
}

// Plays `marks` alternating marks on random squares, X first, never completing a line.
std::string RandomGame(std::mt19937& generator, int marks) {
    // A completed line throws the whole game away and starts again from an empty board. There must
    // be at most 25 marks: with a 26th no square would be left and empty.size() - 1 would wrap
    // around.
    while (true) {
        std::string text(Squares, '.');
        bool valid = true;
        for (int i = 0; i < marks && valid; ++i) {
            std::vector<int> empty;
            for (int square = 0; square < Squares; ++square) {
                if (text[square] == '.') empty.push_back(square);
            }
            const int square =
                empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(generator)];
            // X takes the even turns, so five marks are three X and two O.
            text[square] = i % 2 == 0 ? 'X' : 'O';
            valid = !CompletesLine(text, square);
        }
        if (valid) return text;
    }
}

// Random marks anywhere with one line of four laid down as well, so the board starts with a winner.
std::string BoardWithWinner(std::mt19937& generator, int marks) {
    // Each run is four squares in a line: steps of 1 follow a row, 5 a column, 6 and 4 the two
    // diagonal directions. None wraps around an edge; 6 to 9, for example, are columns 1 to 4 of
    // row 1.
    static const std::vector<std::vector<int>> runs{
        {0, 1, 2, 3},   {6, 7, 8, 9},   {2, 7, 12, 17},  {0, 6, 12, 18},  {1, 7, 13, 19},   {5, 11, 17, 23},
        {4, 8, 12, 16}, {15, 11, 7, 3}, {21, 17, 13, 9}, {20, 16, 12, 8}, {10, 11, 12, 13}, {9, 14, 19, 24}};
    std::string text = RandomGame(generator, marks);
    const auto& run = runs[std::uniform_int_distribution<std::size_t>(0, runs.size() - 1)(generator)];
    const char mark = std::bernoulli_distribution(0.5)(generator) ? 'X' : 'O';
    // The run overwrites whatever was there, so the counts of X and O may differ by more than
    // alternating play allows.
    for (const int square : run) text[square] = mark;
    return text;
}

// The order matters: the values are added to the random seed and index the names in CaseName.
enum class ePosition { EMPTY, QUIET, THREAT, NEAR_FULL, WINNER };

std::vector<std::string> GeneratedPositions(ePosition kind) {
    // Each kind has its own fixed seed, so all difficulties meet the same boards in every run. The
    // distributions aren't laid down by the C++ standard, so another standard library may produce
    // different boards.
    std::mt19937 generator(1234567U + static_cast<unsigned>(kind));
    const auto between = [&generator](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator);
    };
    std::vector<std::string> positions;
    switch (kind) {
        case ePosition::EMPTY:
            positions.emplace_back(Squares, '.');
            break;
        case ePosition::QUIET:
        case ePosition::THREAT:
            // Games are drawn until 24 fit the kind. A threat needs three marks of one side, so
            // games of fewer than five marks can only count as quiet.
            while (positions.size() < 24) {
                const std::string text = RandomGame(generator, between(1, 14));
                if (HasThreat(text) == (kind == ePosition::THREAT)) positions.push_back(text);
            }
            break;
        // With 17 to 25 marks, 0 to 8 squares are empty, which stays within the limit for the
        // unlimited search. A full board can occur too, and both searches must then agree on it.
        case ePosition::NEAR_FULL:
            while (positions.size() < 24) positions.push_back(RandomGame(generator, between(17, 25)));
            break;
        case ePosition::WINNER:
            while (positions.size() < 16) positions.push_back(BoardWithWinner(generator, between(4, 20)));
            break;
    }
    return positions;
}

int CountEmpty(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '.'));
}

// The depth is read from the Ai itself, so the reference follows its table of levels; -1 stands
// for no limit.
int DepthOf(Difficulty difficulty) {
    Ai ai;
    ai.SetDifficulty(difficulty);
    return ai.maxDepth;
}

void ExpectSameBestMoves(const std::vector<Ai::Move>& actual, const std::vector<Ai::Move>& expected) {
    // A fatal check, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].pos, expected[i].pos) << "entry " << i;
        // Comparing bits is stricter than comparing floats: 0.0 and -0.0 are equal as floats but
        // differ here.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(actual[i].score),
                  std::bit_cast<std::uint32_t>(expected[i].score))
            << "entry " << i << ": " << actual[i].score << " against " << expected[i].score;
        EXPECT_TRUE(actual[i].is_set);
    }
}

// The mark whose turn it is when X moved first.
Mark MarkToMove(const std::string& text) {
    return std::count(text.begin(), text.end(), 'X') > std::count(text.begin(), text.end(), 'O') ? Mark::O
                                                                                                 : Mark::X;
}

using Case = std::tuple<Difficulty, ePosition>;

// Both arrays must keep the order of their enums. HARD with NEAR_FULL gives HardNearFull;
// GoogleTest accepts only letters, digits and underscores in such names.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    static const std::array<std::string, 4> difficulties{"Easy", "Normal", "Hard", "Impossible"};
    static const std::array<std::string, 5> kinds{"Empty", "Quiet", "Threat", "NearFull", "Winner"};
    return difficulties[static_cast<std::size_t>(std::get<0>(info.param))] +
           kinds[static_cast<std::size_t>(std::get<1>(info.param))];
}

class AiAgainstReference : public testing::TestWithParam<Case> {};

TEST_P(AiAgainstReference, SameBestMovesAndScoresOnGeneratedPositions) {
    const auto [difficulty, kind] = GetParam();
    const int depth = DepthOf(difficulty);
    int compared = 0;
    int openBoards = 0;
    for (const std::string& text : GeneratedPositions(kind)) {
        const int empty = CountEmpty(text);
        // Winner boards can have up to 21 empty squares, so at unlimited depth some of them are
        // passed over.
        if (depth == -1 && empty > MaxEmptyForUnlimitedDepth) continue;
        const Board board = BoardFromText(text);
        // The plain search at depth 3 on an open board is slow under the sanitizers: there
        // every second board is compared, for the mark to move only.
        std::vector<Mark> marks{Mark::X, Mark::O};
        if (depth == 3 && empty > MaxEmptyForBothMarksAtDepthThree) {
            // The counter goes up before the test, so the first open board is compared and the
            // second skipped. The single empty board is therefore kept.
            if (++openBoards % 2 == 0) continue;
            marks = {MarkToMove(text)};
        }
        // Usually both marks are tried, so the search is also compared for a side whose turn it
        // wouldn't be.
        for (const Mark mark : marks) {
            SCOPED_TRACE(text + (mark == Mark::X ? " X" : " O"));
            Ai ai;
            ai.SetMark(mark);
            ai.SetDifficulty(difficulty);
            ExpectSameBestMoves(ai.BestMoves(board), ReferenceAi(mark, depth).BestMoves(board));
            ++compared;
        }
    }
    // Guards against the skips above leaving nothing to compare. The empty board at depth 3 is
    // compared for one mark only, hence the minimum of 1.
    EXPECT_GE(compared, kind == ePosition::EMPTY ? 1 : 8);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, AiAgainstReference,
    testing::Combine(testing::Values(Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD),
                     testing::Values(ePosition::EMPTY, ePosition::QUIET, ePosition::THREAT,
                                     ePosition::NEAR_FULL, ePosition::WINNER)),
    CaseName);

// The other kinds leave at least 11 squares empty, over the limit of 8, so every board would be
// skipped and the minimum count would fail.
INSTANTIATE_TEST_SUITE_P(ToTheEnd, AiAgainstReference,
                         testing::Combine(testing::Values(Difficulty::IMPOSSIBLE),
                                          testing::Values(ePosition::NEAR_FULL, ePosition::WINNER)),
                         CaseName);

TEST(AiAgainstReference, SameNodeValuesBelowTheTopLevel) {
    // X holds (0, 0), (1, 1) and (2, 2) and wins at (3, 3), so the nodes compared include decided
    // ones.
    const Board board = BoardFromText(
        "X..O."
        ".XO.."
        "..X.."
        ".O..."
        "....O");
    Ai ai;
    ai.SetMark(Mark::O);
    ai.SetDifficulty(Difficulty::HARD);
    const ReferenceAi reference(Mark::O, 3);
    // Depth 4 lies one beyond the limit of 3, so the edge of the search is compared as well.
    for (int depth = 1; depth <= 4; ++depth) {
        // Occupied squares are asked for too, and both searches must answer alike there.
        for (int square = 0; square < Squares; ++square) {
            const BoardPosition pos(square / Board::Side, square % Board::Side);
            SCOPED_TRACE(std::to_string(depth) + " at " + std::to_string(square));
            const Ai::Move min = ai.MinMove(board, pos, depth);
            const Ai::Move expectedMin = reference.MinMove(board, pos, depth);
            EXPECT_EQ(min.score, expectedMin.score);
            EXPECT_EQ(min.is_set, expectedMin.is_set);
            const Ai::Move max = ai.MaxMove(board, pos, depth);
            const Ai::Move expectedMax = reference.MaxMove(board, pos, depth);
            EXPECT_EQ(max.score, expectedMax.score);
            EXPECT_EQ(max.is_set, expectedMax.is_set);
        }
    }
}

}  // namespace
