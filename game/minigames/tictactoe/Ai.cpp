/*
 * Chooses where the computer places its mark: BestMoves rates the empty squares through AiSearch
 * and keeps those that tie for the highest value, then ChooseMove draws one of them. The board is
 * only read. Both marks must be set before a search, by SetMark or by the MakeMove that takes a
 * mark, and the difficulty only changes how deep the search looks.
 */
#include "game/minigames/tictactoe/Ai.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/minigames/tictactoe/AiSearch.h"

namespace {

// Matches the bit order in AiSearch: (2, 3) is 2 x 5 + 3 = 13.
int SquareIndex(const BoardPosition& pos) { return pos.x * Board::Side + pos.y; }

bool IsOnBoard(const BoardPosition& pos) {
    return pos.x >= 0 && pos.x < Board::Side && pos.y >= 0 && pos.y < Board::Side;
}

}  // namespace

void Ai::SetMark(Board::eBoardMark mark) {
    m_aiMark = mark;
    m_opponentMark = mark == Board::eBoardMark::O ? Board::eBoardMark::X : Board::eBoardMark::O;
}

void Ai::SetDifficulty(eAiDifficulty difficulty) {
    m_currentDifficulty = difficulty;
    switch (difficulty) {
        case eAiDifficulty::EASY:
            // Even at depth 1 the search checks whether the opponent's next mark completes a line,
            // so an immediate threat is still seen.
            maxDepth = 1;
            break;
        case eAiDifficulty::NORMAL:
            maxDepth = 2;
            break;
        case eAiDifficulty::HARD:
            maxDepth = 3;
            break;
        case eAiDifficulty::IMPOSSIBLE:
            maxDepth = -1;
            break;
    }
}

void Ai::ResetDifficulty() { SetDifficulty(m_currentDifficulty); }

std::optional<BoardPosition> Ai::MakeMove(Board::eBoardMark mark, const Board& board) {
    SetMark(mark);
    const Move move = MinMax(board);
    if (!move.is_set) return std::nullopt;
    return move.pos;
}

bool Ai::MakeMove(const Board& board, Move /*move*/) { return MinMax(board).is_set; }

Ai::Move Ai::MinMax(const Board& board) const { return ChooseMove(BestMoves(board)); }

// Min refers to the reply: after the computer's mark the opponent moves and takes the lowest
// value. MaxMove is the reverse.
Ai::Move Ai::MinMove(const Board& board, const BoardPosition& pos, int depth) const {
    return EvaluatePlacement(board, pos, depth, true);
}

Ai::Move Ai::MaxMove(const Board& board, const BoardPosition& pos, int depth) const {
    return EvaluatePlacement(board, pos, depth, false);
}

std::vector<Ai::Move> Ai::BestMoves(const Board& board) const {
    std::vector<Move> best;
    if (!HasMarks()) return best;
    const AiSearch search(board, m_aiMark, m_opponentMark, maxDepth);
    int bestValue = 0;
    for (int square = 0; square < Board::Side * Board::Side; ++square) {
        const BoardPosition pos(square / Board::Side, square % Board::Side);
        if (!board.CheckEmptyPosition(pos.x, pos.y)) continue;
        if (best.empty()) {
            // The first square sets the mark to beat, so it gets the full window. No value means
            // it fills the board without a line; counting that as 0 keeps the last free square on
            // offer.
            const std::optional<int> value =
                search.Evaluate(square, 1, true, AiSearch::Lowest, AiSearch::Highest);
            bestValue = value.value_or(0);
            best.emplace_back(AiSearch::ToScore(bestValue), pos);
            continue;
        }
        // Only a move at least as good as the best so far needs its exact value; one below it
        // is dropped, so anything at or under bestValue - 1 may stay a bound.
        const std::optional<int> value = search.Evaluate(square, 1, true, bestValue - 1, AiSearch::Highest);
        if (!value || *value < bestValue) continue;
        if (*value > bestValue) {
            best.clear();
            bestValue = *value;
        }
        // Values are compared as whole numbers and stored as fractions: the computer's line at ply
        // 1 scores 1, the opponent's at ply 2 scores -0.5.
        best.emplace_back(AiSearch::ToScore(bestValue), pos);
    }
    return best;
}

Ai::Move Ai::ChooseMove(const std::vector<Move>& bestMoves) {
    if (bestMoves.empty()) return {};
    return bestMoves[static_cast<std::size_t>(Random::Range(0, static_cast<int>(bestMoves.size())))];
}

// A side marked EMPTY would make the search count free squares as that side's marks.
bool Ai::HasMarks() const {
    const bool aiIsPlayer = m_aiMark == Board::eBoardMark::X || m_aiMark == Board::eBoardMark::O;
    const bool opponentIsPlayer =
        m_opponentMark == Board::eBoardMark::X || m_opponentMark == Board::eBoardMark::O;
    if (aiIsPlayer && opponentIsPlayer && m_aiMark != m_opponentMark) return true;
    Log::Error("Ai: the computer and its opponent need the marks X and O");
    return false;
}

Ai::Move Ai::EvaluatePlacement(const Board& board, const BoardPosition& pos, int depth,
                               bool byComputer) const {
    // Depth 0 is refused because a line there would make ToScore divide by zero. An occupied
    // square is accepted: the search replaces its mark in its own copy.
    if (!IsOnBoard(pos) || depth < 1 || depth > AiSearch::MaxPly || !HasMarks()) return {};
    const AiSearch search(board, m_aiMark, m_opponentMark, maxDepth);
    const std::optional<int> value =
        search.Evaluate(SquareIndex(pos), depth, byComputer, AiSearch::Lowest, AiSearch::Highest);
    // Unlike BestMoves, a board filled without a line stays unset here instead of scoring 0.
    if (!value) return {};
    return {AiSearch::ToScore(*value), pos};
}
