#include "game/minigames/magician/Game2MagicianRoundSettings.h"

#include <algorithm>
#include <array>

Game2MagicianRoundSettings Game2MagicianRoundSettings::ForWins(std::int32_t wins) {
    // Harder as the child gets better, with easier rounds in between so that nobody is
    // left behind for long: the round after the stage change is plain, with no fakes.
    static constexpr std::array<Game2MagicianRoundSettings, 12> kRounds{{{1, 4, 0},
                                                                         {1, 6, 1},
                                                                         {2, 5, 1},
                                                                         {3, 6, 0},
                                                                         {1, 9, 3},
                                                                         {2, 9, 2},
                                                                         {2, 6, 0},
                                                                         {1, 9, 3},
                                                                         {3, 8, 2},
                                                                         {2, 11, 3},
                                                                         {1, 15, 6},
                                                                         {3, 11, 3}}};
    const std::int32_t row = std::clamp<std::int32_t>(wins, 0, static_cast<std::int32_t>(kRounds.size()) - 1);
    return kRounds[static_cast<std::size_t>(row)];
}
