#pragma once

#include <cstdint>

// What one round of the shuffle asks for, by the correct guesses so far: which of the three
// swap durations, how many swaps and how many of those are fakes.
struct Game2MagicianRoundSettings final {
    // 1, 2 or 3: speed1, speed2 or speed3 of the controller.
    int speed = 1;
    std::int32_t shuffles = 4;
    std::int32_t fakes = 0;

    // The row for `wins` (0 to 11); outside that range the nearest row.
    static Game2MagicianRoundSettings ForWins(std::int32_t wins);
};
