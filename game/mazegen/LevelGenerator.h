#pragma once

#include "game/mazerules/LevelData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GeneratedLevel final {
    int number = 0;
    LevelData level;
    // Fewest swipes from the start to the goal.
    int bestSwipes = 0;
};

// Builds the shipped maze levels from fixed seeds with the thin-wall carver: grids grow from
// 3 x 4 to 8 x 12 through a theme, the start is a dead end and the goal the cell farthest
// from it in swipes, and hazards follow the theme. The same on every run.
class LevelGenerator final {
public:
    static constexpr int LevelsPerTheme = 30;
    static constexpr std::array<std::string_view, 3> Themes{"Classic", "Enemies", "Traps"};

    // The levels 1 to 30 of the theme, in order: each level's choice of maze depends on the
    // best counts of the levels before it.
    static std::vector<GeneratedLevel> GenerateTheme(std::string_view theme);

    // Grid size of level `number` as (columns, rows).
    static GridCell GridSize(int number);

    // The "moves" table: one section of 30 best counts per theme, in the order of Themes.
    static std::string MovesText(const std::array<std::vector<int>, 3>& bestSwipesByTheme);

private:
    static std::optional<GeneratedLevel> TrySeed(std::string_view theme, int number, std::uint32_t seed,
                                                 int targetSwipes, int leastSwipes);
};
