#pragma once

#include "game/minigames/tictactoe/Ai.h"
#include "game/minigames/tictactoe/Board.h"
#include "game/minigames/tictactoe/BoardPosition.h"

#include <vector>

// The computer opponent's search written plainly, as a yardstick for the pruned search in
// Ai: full width, a fresh board copy and winner scan per node. The tests hold Ai's answers
// against it and the benchmarks time the two side by side.
class ReferenceAi final {
public:
    using Move = Ai::Move;

    ReferenceAi(Board::eBoardMark aiMark, int maxDepthValue)
        : m_aiMark(aiMark),
          m_opponentMark(aiMark == Board::eBoardMark::O ? Board::eBoardMark::X : Board::eBoardMark::O),
          maxDepth(maxDepthValue) {}

    std::vector<Move> BestMoves(const Board& board) const {
        std::vector<BoardPosition> positions;
        board.GetEmptyPositions(positions);
        std::vector<Move> best;
        for (const BoardPosition& pos : positions) {
            const Move move = MinMove(board, pos, 1);
            if (best.empty()) {
                best.emplace_back(move.score, pos);
                continue;
            }
            if (!move.is_set) continue;
            if (move.score > best.front().score) {
                best.clear();
            } else if (move.score != best.front().score) {
                continue;
            }
            best.emplace_back(move.score, pos);
        }
        return best;
    }

    // The computer places on `pos`; the opponent is next.
    Move MinMove(const Board& board, const BoardPosition& pos, int depth) const {
        Board copy(board);
        copy.ApplyMove(pos, m_aiMark);
        const int score = copy.GetScore(m_aiMark);
        if (score != 0) return {static_cast<float>(score) / static_cast<float>(depth), pos};
        if (maxDepth != -1 && maxDepth < depth) return {0.0F, pos};
        std::vector<BoardPosition> positions;
        copy.GetEmptyPositions(positions);
        Move best;
        for (const BoardPosition& next : positions) {
            const Move move = MaxMove(copy, next, depth + 1);
            if (!best.is_set || (move.is_set && move.score < best.score)) best = Move(move.score, pos);
        }
        return best;
    }

    // The opponent places on `pos`; the computer is next.
    Move MaxMove(const Board& board, const BoardPosition& pos, int depth) const {
        Board copy(board);
        copy.ApplyMove(pos, m_opponentMark);
        const int score = copy.GetScore(m_aiMark);
        if (score != 0) return {static_cast<float>(score) / static_cast<float>(depth), pos};
        if (maxDepth != -1 && maxDepth < depth) return {0.0F, pos};
        std::vector<BoardPosition> positions;
        copy.GetEmptyPositions(positions);
        Move best;
        for (const BoardPosition& next : positions) {
            const Move move = MinMove(copy, next, depth + 1);
            if (!best.is_set || (move.is_set && move.score > best.score)) best = Move(move.score, pos);
        }
        return best;
    }

private:
    Board::eBoardMark m_aiMark;
    Board::eBoardMark m_opponentMark;
    int maxDepth;
};
