#pragma once

#include "game/minigames/tictactoe/Board.h"
#include "game/minigames/tictactoe/BoardPosition.h"

#include <cstdint>
#include <optional>
#include <vector>

// The computer opponent: a depth-limited minimax over the board that scores a line of four
// by how soon it happens and picks at random among the equally best moves. The search is
// exact but pruned, so it decides as the plain full-width search would, only faster.
class Ai final {
public:
    enum class eAiDifficulty : std::int32_t { EASY = 0, NORMAL = 1, HARD = 2, IMPOSSIBLE = 3 };

    // One evaluated move; only the top level's positions mean anything.
    struct Move final {
        Move() = default;
        Move(float scoreValue, BoardPosition posValue) : score(scoreValue), pos(posValue), is_set(true) {}

        float score = 0.0F;
        BoardPosition pos;
        bool is_set = false;
    };

    // The other mark is X when `mark` is O, and O otherwise.
    void SetMark(Board::eBoardMark mark);
    // A value outside EASY..IMPOSSIBLE is stored but leaves the depth as it was.
    void SetDifficulty(eAiDifficulty difficulty);
    void ResetDifficulty();

    // Sets the computer's mark and chooses its move; nothing when no square is empty. The
    // board is not changed: the caller places the mark.
    std::optional<BoardPosition> MakeMove(Board::eBoardMark mark, const Board& board);
    // Chooses a move with the marks already set and tells only whether one exists; the move
    // itself is not handed back.
    bool MakeMove(const Board& board, Move move);

    // One of the equally best moves, chosen at random; unset when no square is empty.
    Move MinMax(const Board& board) const;
    // The value of the computer (MinMove) or the opponent (MaxMove) placing on `pos` at ply
    // `depth` (counted from 1), carrying `pos`; unset when that fills the board without a
    // line inside the horizon, or when `pos` or `depth` is out of range.
    Move MinMove(const Board& board, const BoardPosition& pos, int depth) const;
    Move MaxMove(const Board& board, const BoardPosition& pos, int depth) const;

    // Every top-level move of the best score, with its score, in search order (x from 0 to 4,
    // y from 0 to 4 within each x): the list MinMax chooses from.
    std::vector<Move> BestMoves(const Board& board) const;
    // A uniformly random entry of the list; unset when the list is empty.
    static Move ChooseMove(const std::vector<Move>& bestMoves);

    Board::eBoardMark m_aiMark = Board::eBoardMark::EMPTY;
    Board::eBoardMark m_opponentMark = Board::eBoardMark::EMPTY;
    // The deepest ply that may still be expanded; -1 searches to the end of the game.
    std::int32_t maxDepth = -1;
    eAiDifficulty m_currentDifficulty = eAiDifficulty::IMPOSSIBLE;

private:
    bool HasMarks() const;
    Move EvaluatePlacement(const Board& board, const BoardPosition& pos, int depth, bool byComputer) const;
};
