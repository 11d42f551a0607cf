#pragma once

#include "game/minigames/tictactoe/Board.h"

#include <ostream>
#include <string_view>

// A board from 25 characters ('.', 'X', 'O'), square (x, y) at index 5 * x + y, placed in
// index order.
inline Board BoardFromText(std::string_view text) {
    Board board;
    for (int i = 0; i < Board::Side * Board::Side; ++i) {
        if (text[i] == 'X')
            board.ApplyMove(BoardPosition(i / Board::Side, i % Board::Side), Board::eBoardMark::X);
        if (text[i] == 'O')
            board.ApplyMove(BoardPosition(i / Board::Side, i % Board::Side), Board::eBoardMark::O);
    }
    return board;
}

// Readable test failures.
inline void PrintTo(const BoardPosition& pos, std::ostream* out) {
    *out << '(' << pos.x << ", " << pos.y << ')';
}

inline void PrintTo(Board::eBoardMark mark, std::ostream* out) {
    *out << (mark == Board::eBoardMark::X ? "X" : mark == Board::eBoardMark::O ? "O" : "EMPTY");
}
