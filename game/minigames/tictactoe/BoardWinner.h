#pragma once

#include "game/minigames/tictactoe/Board.h"

#include <cstdint>

// The answer of the winner test: the four squares of the winning line in the order the scan
// met them, and the winner (EMPTY when there is none).
struct BoardWinner final {
    BoardWinner(std::int32_t x1Value, std::int32_t y1Value, std::int32_t x2Value, std::int32_t y2Value,
                std::int32_t x3Value, std::int32_t y3Value, std::int32_t x4Value, std::int32_t y4Value,
                Board::eBoardMark markValue)
        : x1(x1Value),
          y1(y1Value),
          x2(x2Value),
          y2(y2Value),
          x3(x3Value),
          y3(y3Value),
          x4(x4Value),
          y4(y4Value),
          mark(markValue) {}

    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    std::int32_t y2;
    std::int32_t x3;
    std::int32_t y3;
    std::int32_t x4;
    std::int32_t y4;
    Board::eBoardMark mark;
};
