#pragma once

#include "game/minigames/tictactoe/Board.h"

#include <cstdint>
#include <optional>

// The computer opponent's search on bit sets of squares (bit 5 * x + y), with alpha-beta
// pruning. Node values are whole numbers that order exactly as the scores they stand for:
// a line of four at ply d is +(Horizon - d) for the computer and -(Horizon - d) for the
// opponent, no line is 0. Pruning never changes a value inside the search window, and
// positions below the top level are not kept, so the answers equal the full-width search.
class AiSearch final {
public:
    static constexpr int Horizon = 128;
    static constexpr int MaxPly = 64;
    static constexpr int Lowest = -Horizon;
    static constexpr int Highest = Horizon;

    AiSearch(const Board& board, Board::eBoardMark aiMark, Board::eBoardMark opponentMark,
             std::int32_t maxDepth);

    // The value of the computer (or the opponent) placing on `square` at ply `depth`; nothing
    // when that fills the last square without a line inside the horizon. A value at or
    // below `alpha`, or at or above `beta`, is only a bound on the true one.
    std::optional<int> Evaluate(int square, int depth, bool byComputer, int alpha, int beta) const;

    // The score a value stands for: the single-precision quotient +-1 / ply, or 0.
    static float ToScore(int value);

private:
    int Value(std::uint32_t ai, std::uint32_t opponent, int square, int depth, bool byComputer, int alpha,
              int beta) const;
    bool Expands(int depth) const { return maxDepth == -1 || maxDepth >= depth; }

    std::uint32_t aiSquares = 0;
    std::uint32_t opponentSquares = 0;
    std::int32_t maxDepth;
};
