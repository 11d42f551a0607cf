/*
 * Keeps the marks of the grid and looks for a completed line at the moment a mark is placed, not
 * when a caller asks. ApplyMove writes the square and passes the lines through it to ScanLine,
 * which leaves a found run in winPositions and its owner in winMark. CheckWinner and GetScore only
 * read these two. The next placement empties winPositions but keeps winMark, so the squares of a
 * line must be read before another mark is placed.
 */
#include "game/minigames/tictactoe/Board.h"

#include "engine/core/Log.h"
#include "game/minigames/tictactoe/BoardWinner.h"

#include <string>

namespace {

bool IsOnBoard(int x, int y) { return x >= 0 && x < Board::Side && y >= 0 && y < Board::Side; }

}  // namespace

Board::Board() { Clear(); }

Board::Board(const Board& board) : m_arrBoard(board.m_arrBoard) {}

void Board::Clear() {
    // The constructor depends on this loop, as m_arrBoard has no initialiser of its own.
    for (auto& column : m_arrBoard) column.fill(eBoardMark::EMPTY);
}

bool Board::CheckEmptyPosition(int i, int j) const {
    // The bounds test comes first because it keeps a square such as (5, 0) from indexing past the
    // array.
    return IsOnBoard(i, j) && m_arrBoard[i][j] == eBoardMark::EMPTY;
}

void Board::GetEmptyPositions(std::vector<BoardPosition>& arrPositions) const {
    arrPositions.clear();
    for (int x = 0; x < Side; ++x) {
        for (int y = 0; y < Side; ++y) {
            if (m_arrBoard[x][y] == eBoardMark::EMPTY) arrPositions.emplace_back(x, y);
        }
    }
}

template <typename SquareOf>
bool Board::ScanLine(int length, SquareOf squareOf, eBoardMark mark) {
    int run = 0;
    for (int i = 0; i < length; ++i) {
        const BoardPosition square = squareOf(i);
        if (m_arrBoard[square.x][square.y] != mark) {
            // A gap drops the squares gathered so far, so the list holds one unbroken run: for X
            // in X X O X X the count goes 1, 2, 0, 1, 2 and no line is found.
            winPositions.clear();
            run = 0;
            continue;
        }
        winPositions.emplace_back(static_cast<float>(square.x), static_cast<float>(square.y));
        // Stopping at the fourth mark leaves exactly four entries, the number CheckWinner tests
        // for; five in a row report the first four.
        if (++run == RunLength) {
            winMark = mark;
            return true;
        }
    }
    winPositions.clear();
    return false;
}

void Board::ApplyMove(const BoardPosition& pos, eBoardMark mark) {
    if (!IsOnBoard(pos.x, pos.y)) {
        Log::Error("Board: move outside the board at " + std::to_string(pos.x) + "," + std::to_string(pos.y));
        return;
    }
    if (mark != eBoardMark::EMPTY && mark != eBoardMark::X && mark != eBoardMark::O) {
        Log::Error("Board: unknown mark " + std::to_string(static_cast<int>(mark)));
        return;
    }
    const int x = pos.x;
    const int y = pos.y;
    m_arrBoard[x][y] = mark;
    // ScanLine appends without emptying the list first, so the squares of an earlier line must go
    // before the first scan. A failed scan leaves the list empty for the next one.
    winPositions.clear();

    // Only lines through the new mark can hold a new run of four. The order of the lines,
    // and of the squares within each, decides which run is reported.
    if (ScanLine(
            Side, [x](int i) { return BoardPosition(x, i); }, mark))
        return;
    if (ScanLine(
            Side, [y](int i) { return BoardPosition(i, y); }, mark))
        return;
    if (x == y && ScanLine(
                      Side, [](int i) { return BoardPosition(i, i); }, mark))
        return;
    // The short diagonals have just four squares and need every one of them; this one runs from
    // (0, 1) to (3, 4).
    if (y == x + 1 && ScanLine(
                          RunLength, [](int i) { return BoardPosition(i, i + 1); }, mark))
        return;
    if (x == y + 1 && ScanLine(
                          RunLength, [](int i) { return BoardPosition(i + 1, i); }, mark))
        return;
    if (x + y == 4 && ScanLine(
                          Side, [](int i) { return BoardPosition(i, 4 - i); }, mark))
        return;
    if (x + y == 3 && ScanLine(
                          RunLength, [](int i) { return BoardPosition(3 - i, i); }, mark))
        return;
    if (x + y == 5)
        ScanLine(
            RunLength, [](int i) { return BoardPosition(4 - i, i + 1); }, mark);
}

BoardWinner Board::CheckWinner() const {
    if (winPositions.size() != static_cast<std::size_t>(RunLength)) return {0, 0, 0, 0, 0, 0, 0, 0, winMark};
    const auto coordinate = [](float value) { return static_cast<std::int32_t>(value); };
    return {coordinate(winPositions[0].first),
            coordinate(winPositions[0].second),
            coordinate(winPositions[1].first),
            coordinate(winPositions[1].second),
            coordinate(winPositions[2].first),
            coordinate(winPositions[2].second),
            coordinate(winPositions[3].first),
            coordinate(winPositions[3].second),
            winMark};
}

int Board::GetScore(eBoardMark mark) const {
    const eBoardMark winner = CheckWinner().mark;
    if (winner == eBoardMark::EMPTY) return 0;
    return winner == mark ? 1 : -1;
}
