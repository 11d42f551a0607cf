#include "game/minigames/tictactoe/AiSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace {

constexpr int SquareCount = Board::Side * Board::Side;
constexpr std::uint32_t AllSquares = (1U << SquareCount) - 1U;
// Row, column and one line of each diagonal direction, two runs of four in each.
constexpr int MaxRunsPerSquare = 8;

constexpr std::uint32_t Bit(int x, int y) { return 1U << (x * Board::Side + y); }

// The runs of four through each square, on the eight kinds of line the winner scan walks.
// A scan of a line finds a run exactly when a run through the placed square is full: with
// four of a mark already on a five-square line, the fifth square's own run is full too.
struct RunTable final {
    std::array<std::array<std::uint32_t, MaxRunsPerSquare>, SquareCount> runs{};
    std::array<int, SquareCount> counts{};

    constexpr void AddLine(int length, int x0, int y0, int dx, int dy) {
        for (int start = 0; start + Board::RunLength <= length; ++start) {
            std::uint32_t run = 0;
            for (int i = start; i < start + Board::RunLength; ++i) run |= Bit(x0 + dx * i, y0 + dy * i);
            for (int i = start; i < start + Board::RunLength; ++i) {
                const int square = (x0 + dx * i) * Board::Side + (y0 + dy * i);
                runs[square][counts[square]++] = run;
            }
        }
    }
};

constexpr RunTable MakeRunTable() {
    RunTable table;
    for (int i = 0; i < Board::Side; ++i) {
        table.AddLine(Board::Side, i, 0, 0, 1);
        table.AddLine(Board::Side, 0, i, 1, 0);
    }
    table.AddLine(Board::Side, 0, 0, 1, 1);
    table.AddLine(Board::RunLength, 0, 1, 1, 1);
    table.AddLine(Board::RunLength, 1, 0, 1, 1);
    table.AddLine(Board::Side, 0, 4, 1, -1);
    table.AddLine(Board::RunLength, 0, 3, 1, -1);
    table.AddLine(Board::RunLength, 1, 4, 1, -1);
    return table;
}

constexpr RunTable Runs = MakeRunTable();

bool CompletesRun(std::uint32_t squares, int square) {
    const auto& runs = Runs.runs[square];
    for (int i = 0; i < Runs.counts[square]; ++i) {
        if ((squares & runs[i]) == runs[i]) return true;
    }
    return false;
}

int LineValue(int depth, bool byComputer) {
    return byComputer ? AiSearch::Horizon - depth : depth - AiSearch::Horizon;
}

std::uint32_t SquaresOf(const Board& board, Board::eBoardMark mark) {
    std::uint32_t squares = 0;
    for (int x = 0; x < Board::Side; ++x) {
        for (int y = 0; y < Board::Side; ++y) {
            if (board.GetMark(x, y) == mark) squares |= Bit(x, y);
        }
    }
    return squares;
}

}  // namespace

AiSearch::AiSearch(const Board& board, Board::eBoardMark aiMark, Board::eBoardMark opponentMark,
                   std::int32_t maxDepthValue)
    : aiSquares(SquaresOf(board, aiMark)),
      opponentSquares(SquaresOf(board, opponentMark)),
      maxDepth(maxDepthValue) {}

std::optional<int> AiSearch::Evaluate(int square, int depth, bool byComputer, int alpha, int beta) const {
    const std::uint32_t bit = 1U << square;
    const std::uint32_t ai = byComputer ? aiSquares | bit : aiSquares & ~bit;
    const std::uint32_t opponent = byComputer ? opponentSquares & ~bit : opponentSquares | bit;
    if (!CompletesRun(byComputer ? ai : opponent, square) && Expands(depth) &&
        (ai | opponent) == AllSquares) {
        return std::nullopt;
    }
    return Value(aiSquares, opponentSquares, square, depth, byComputer, alpha, beta);
}

int AiSearch::Value(std::uint32_t ai, std::uint32_t opponent, int square, int depth, bool byComputer,
                    int alpha, int beta) const {
    const std::uint32_t bit = 1U << square;
    if (byComputer) {
        ai |= bit;
        opponent &= ~bit;
    } else {
        opponent |= bit;
        ai &= ~bit;
    }
    if (CompletesRun(byComputer ? ai : opponent, square)) return LineValue(depth, byComputer);
    if (!Expands(depth)) return 0;
    const std::uint32_t empty = ~(ai | opponent) & AllSquares;
    // A full board without a line counts as 0, as the unset move of the full-width search does.
    if (empty == 0) return 0;

    const bool childByComputer = !byComputer;
    const std::uint32_t mover = childByComputer ? ai : opponent;
    // A line of four with the very next mark is the most extreme value any child can have
    // (later lines are worth less), so it settles the node exactly.
    for (std::uint32_t rest = empty; rest != 0; rest &= rest - 1) {
        const int child = std::countr_zero(rest);
        if (CompletesRun(mover | (1U << child), child)) return LineValue(depth + 1, childByComputer);
    }
    if (!Expands(depth + 1)) return 0;

    int best = childByComputer ? Lowest : Highest;
    for (std::uint32_t rest = empty; rest != 0; rest &= rest - 1) {
        const int value =
            Value(ai, opponent, std::countr_zero(rest), depth + 1, childByComputer, alpha, beta);
        if (childByComputer) {
            best = std::max(best, value);
            alpha = std::max(alpha, best);
        } else {
            best = std::min(best, value);
            beta = std::min(beta, best);
        }
        if (alpha >= beta) break;
    }
    return best;
}

float AiSearch::ToScore(int value) {
    if (value == 0) return 0.0F;
    const int ply = Horizon - std::abs(value);
    return static_cast<float>(value > 0 ? 1 : -1) / static_cast<float>(ply);
}
