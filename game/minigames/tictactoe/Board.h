#pragma once

#include "game/minigames/tictactoe/BoardPosition.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

struct BoardWinner;

// The 5 x 5 four-in-a-row board: the marks, placing one, the line the last placement
// completed and the empty squares. Include BoardWinner.h to read CheckWinner's answer.
class Board final {
public:
    enum class eBoardMark : std::int32_t { EMPTY = 0, X = 1, O = 2 };

    static constexpr int Side = 5;
    static constexpr int RunLength = 4;

    Board();
    // Copies the squares only: the copy starts with no winner, so that it reports only lines
    // completed on the copy itself (the computer opponent searches on such copies).
    Board(const Board& board);
    Board& operator=(const Board&) = delete;
    Board(Board&&) noexcept = default;
    Board& operator=(Board&&) noexcept = default;
    ~Board() = default;

    // Empties every square; the last winner and its line stay.
    void Clear();
    // False for squares outside the board.
    bool CheckEmptyPosition(int i, int j) const;
    // Replaces the list's content with every empty square, x from 0 to 4 and y from 0 to 4
    // within each x: the order in which the computer considers moves.
    void GetEmptyPositions(std::vector<BoardPosition>& arrPositions) const;
    // Puts the mark on the square and looks for a line of four through it. Does not check
    // whose turn it is or whether the square was empty; a square outside the board or a
    // mark that is none of EMPTY, X and O is logged and ignored.
    void ApplyMove(const BoardPosition& pos, eBoardMark mark);
    // The line the last placement completed with the last winner, or zero coordinates with
    // the last winner (EMPTY when no placement on this board ever completed a line).
    BoardWinner CheckWinner() const;
    // 1 when the last winner is `mark`, -1 when it is the other mark, 0 without a winner.
    int GetScore(eBoardMark mark) const;

    // The mark on square [x, y]; both from 0 to 4.
    eBoardMark GetMark(int x, int y) const { return m_arrBoard[x][y]; }

private:
    // Walks one line; true when it holds a run of four of `mark`, left in winPositions.
    template <typename SquareOf>
    bool ScanLine(int length, SquareOf squareOf, eBoardMark mark);

    std::array<std::array<eBoardMark, Side>, Side> m_arrBoard;
    std::vector<std::pair<float, float>> winPositions;
    eBoardMark winMark = eBoardMark::EMPTY;
};
