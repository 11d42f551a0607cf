#pragma once

#include <cstdint>

// One square of the tic-tac-toe board. Its index among the on-screen squares is 5 * x + y.
struct BoardPosition final {
    BoardPosition() = default;
    BoardPosition(std::int32_t xValue, std::int32_t yValue) : x(xValue), y(yValue) {}

    bool operator==(const BoardPosition&) const = default;

    std::int32_t x = 0;
    std::int32_t y = 0;
};
