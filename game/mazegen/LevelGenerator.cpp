#include "game/mazegen/LevelGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/mazegen/HazardPlacer.h"
#include "game/mazegen/ThinWallCarver.h"
#include "game/mazerules/SwipeRoute.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Seeds are tried in turn until one gives the wanted length; after this many the closest
// one is taken.
constexpr int seedsAtMost = 1024;

// Wanted best swipe counts of the first and the last level of a theme.
constexpr int firstTarget = 3;
constexpr int lastTarget = 11;

int TargetSwipes(int number) {
    return static_cast<int>(std::lround(firstTarget + (lastTarget - firstTarget) * (number - 1) / 29.0));
}

std::uint32_t SeedFor(std::string_view theme, int number, int attempt) {
    const auto themeIndex = static_cast<std::uint32_t>(
        std::find(LevelGenerator::Themes.begin(), LevelGenerator::Themes.end(), theme) -
        LevelGenerator::Themes.begin());
    return (themeIndex + 1U) * 1000000U + static_cast<std::uint32_t>(number) * 1000U +
           static_cast<std::uint32_t>(attempt);
}

LevelData LevelFromMaze(const ThinWallCarver& maze, std::uint32_t seed) {
    LevelData level;
    level.columns = maze.Columns();
    level.rows = maze.Rows();
    level.seed = seed;
    for (const CarvedBorder& border : maze.CarvedBorders())
        level.openBorders.push_back({border.from, border.to});
    return level;
}

struct StartAndGoal final {
    GridCell start;
    GridCell goal;
    int swipes = 0;
};

// The dead ends whose farthest cell lies at least leastSwipes away, each with that farthest
// cell as its goal (a dead end if it can be), those whose count is nearest the wanted one first.
std::vector<StartAndGoal> StartsAndGoals(const LevelData& level, int targetSwipes, int leastSwipes) {
    const SwipeRoute route(level);
    std::vector<StartAndGoal> choices;
    for (int x = 0; x < level.columns; ++x) {
        for (int y = 0; y < level.rows; ++y) {
            const GridCell start{x, y};
            if (route.OpenDirections(start).size() != 1) continue;
            const std::vector<int> swipes = route.SwipesToEveryCell(start);
            const int farthest = *std::max_element(swipes.begin(), swipes.end());
            if (farthest < leastSwipes) continue;
            std::optional<GridCell> goal;
            for (int gx = 0; gx < level.columns; ++gx) {
                for (int gy = 0; gy < level.rows; ++gy) {
                    const GridCell cell{gx, gy};
                    if (swipes[static_cast<std::size_t>(route.Index(cell))] != farthest) continue;
                    const bool deadEnd = route.OpenDirections(cell).size() == 1;
                    if (!goal || (deadEnd && route.OpenDirections(*goal).size() != 1)) goal = cell;
                }
            }
            choices.push_back({start, *goal, farthest});
        }
    }
    std::stable_sort(choices.begin(), choices.end(), [&](const StartAndGoal& a, const StartAndGoal& b) {
        return std::abs(a.swipes - targetSwipes) < std::abs(b.swipes - targetSwipes);
    });
    return choices;
}
}  // namespace

GridCell LevelGenerator::GridSize(int number) {
    const double t = (number - 1) / 29.0;
    return {3 + static_cast<int>(std::lround(5.0 * t)), 4 + static_cast<int>(std::lround(8.0 * t))};
}

std::optional<GeneratedLevel> LevelGenerator::TrySeed(std::string_view theme, int number, std::uint32_t seed,
                                                      int targetSwipes, int leastSwipes) {
    const GridCell size = GridSize(number);
    Random::Seed(seed);
    const std::optional<ThinWallCarver> carved = ThinWallCarver::Carve(size.x, size.y);
    if (!carved) return std::nullopt;
    const LevelData maze = LevelFromMaze(*carved, seed);
    // Hazards draw from the same seeded sequence, after the carving; a start where they find no
    // fair places gives way to the next best one.
    const HazardPlan plan = HazardPlacer::PlanFor(theme, number);
    for (const StartAndGoal& ends : StartsAndGoals(maze, targetSwipes, leastSwipes)) {
        LevelData level = maze;
        level.startX = ends.start.x;
        level.startY = ends.start.y;
        level.goal = ends.goal;
        if (HazardPlacer::Place(level, plan, ends.swipes))
            return GeneratedLevel{number, std::move(level), ends.swipes};
    }
    return std::nullopt;
}

std::vector<GeneratedLevel> LevelGenerator::GenerateTheme(std::string_view theme) {
    std::vector<GeneratedLevel> levels;
    for (int number = 1; number <= LevelsPerTheme; ++number) {
        const int target = TargetSwipes(number);
        // No level is shorter than the one three before it, so the rise stays steady.
        const int least = number > 3 ? levels[static_cast<std::size_t>(number - 4)].bestSwipes : 0;
        std::optional<GeneratedLevel> chosen;
        for (int attempt = 0; attempt < seedsAtMost && !(chosen && chosen->bestSwipes == target); ++attempt) {
            std::optional<GeneratedLevel> candidate =
                TrySeed(theme, number, SeedFor(theme, number, attempt), target, least);
            if (candidate && (!chosen || std::abs(candidate->bestSwipes - target) <
                                             std::abs(chosen->bestSwipes - target))) {
                chosen = std::move(candidate);
            }
        }
        if (!chosen) {
            Log::Error(fmt::format("No maze fits level {} of {}", number, theme));
            return levels;
        }
        levels.push_back(std::move(*chosen));
    }
    return levels;
}

std::string LevelGenerator::MovesText(const std::array<std::vector<int>, 3>& bestSwipesByTheme) {
    std::string text;
    for (std::size_t theme = 0; theme < bestSwipesByTheme.size(); ++theme) {
        text += fmt::format("{}", fmt::join(bestSwipesByTheme[theme], ","));
        text += theme + 1 < bestSwipesByTheme.size() ? ";\n" : "\n";
    }
    return text;
}
