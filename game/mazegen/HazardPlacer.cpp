#include "game/mazegen/HazardPlacer.h"

#include "engine/core/Random.h"
#include "game/mazerules/GridIndex.h"
#include "game/mazerules/MazeRules.h"
#include "game/mazerules/SwipeRoute.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace {
// Seconds a young player takes over each swipe, before the pig sets off.
constexpr float secondsPerSwipe = 2.0F;
// Centre distance at which an enemy touches the pig: both circles have radius 0.3.
constexpr float touchingDistance = 0.6F;
// A projectile path spans the trap's cell and one to three more.
constexpr int shortestPath = 2;
constexpr int longestPath = 4;

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

float RoundToHundredths(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 100.0) / 100.0);
}

bool Has(const std::vector<GridCell>& cells, GridCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// For every cell, the soonest an enemy on `enemy.cell` at the level's start could touch the pig
// there: it thinks before setting off and again at every stop on the way. A perfect maze has
// one way to each cell, so a breadth-first walk adds up each way's time.
std::vector<float> SecondsEnemyArrives(const SwipeRoute& route, const LevelData& level,
                                       const EnemyData& enemy) {
    constexpr float unknown = std::numeric_limits<float>::infinity();
    std::vector<float> seconds(GridSquareCount(level.columns, level.rows), unknown);
    seconds[static_cast<std::size_t>(route.Index(enemy.cell))] =
        enemy.thinkingDelay - touchingDistance / enemy.speed;
    std::deque<GridCell> queue{enemy.cell};
    while (!queue.empty()) {
        const GridCell cell = queue.front();
        queue.pop_front();
        const bool pausesHere = route.IsIntersection(cell) && !(cell == enemy.cell);
        const float onward = seconds[static_cast<std::size_t>(route.Index(cell))] + 1.0F / enemy.speed +
                             (pausesHere ? enemy.thinkingDelay : 0.0F);
        for (WallPosition side : route.OpenDirections(cell)) {
            const GridCell next = MazeRules::Neighbour(cell, side);
            auto& known = seconds[static_cast<std::size_t>(route.Index(next))];
            if (known != unknown) continue;
            known = onward;
            queue.push_back(next);
        }
    }
    return seconds;
}

std::vector<GridCell> CellsOfBestRoute(const SwipeRoute& route, const LevelData& level) {
    std::vector<GridCell> cells{level.StartCell()};
    GridCell at = level.StartCell();
    for (WallPosition swipe : route.BestSwipes(at, level.goal).value_or(std::vector<WallPosition>{})) {
        for (GridCell cell : route.Travel(at, swipe)) {
            cells.push_back(cell);
            // The level ends where the pig reaches the goal, even in the middle of a swipe.
            if (cell == level.goal) return cells;
        }
        at = cells.back();
    }
    return cells;
}

// For every cell of the best route, when the pig of a young player who swipes it without a
// wrong turn leaves it, or reaches the goal; −1 for the other cells.
std::vector<float> SecondsPigLeaves(const SwipeRoute& route, const LevelData& level) {
    std::vector<float> seconds(GridSquareCount(level.columns, level.rows), -1.0F);
    float now = MazeRules::kSpawnDelay + secondsPerSwipe;
    GridCell at = level.StartCell();
    seconds[static_cast<std::size_t>(route.Index(at))] = now;
    for (WallPosition swipe : route.BestSwipes(at, level.goal).value_or(std::vector<WallPosition>{})) {
        for (GridCell cell : route.Travel(at, swipe)) {
            now += 1.0F / MazeRules::kTravelSpeed;
            seconds[static_cast<std::size_t>(route.Index(cell))] = now;
            if (cell == level.goal) return seconds;
            at = cell;
        }
        now += secondsPerSwipe;
        seconds[static_cast<std::size_t>(route.Index(at))] = now;
    }
    return seconds;
}

float HeadStart(const SwipeRoute& route, const LevelData& level, const std::vector<float>& pigLeaves,
                const EnemyData& enemy) {
    const std::vector<float> enemyArrives = SecondsEnemyArrives(route, level, enemy);
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < pigLeaves.size(); ++i) {
        if (pigLeaves[i] >= 0.0F) least = std::min(least, enemyArrives[i] - pigLeaves[i]);
    }
    return least;
}

// A projectile path: the trap's cell first, the target last.
using ProjectilePath = std::vector<GridCell>;

bool FairPathCell(const SwipeRoute& route, const LevelData& level, GridCell cell) {
    return level.Contains(cell) && !(cell == level.StartCell()) && !(cell == level.goal) &&
           !route.IsIntersection(cell);
}

// Straight paths that cross a wall at every step, so that the fire crosses corridors instead
// of running along one, and that touch no cell where the pig stands still.
std::vector<ProjectilePath> FairProjectilePaths(const SwipeRoute& route, const LevelData& level) {
    std::vector<ProjectilePath> paths;
    for (int x = 0; x < level.columns; ++x) {
        for (int y = 0; y < level.rows; ++y) {
            if (!FairPathCell(route, level, {x, y})) continue;
            for (const WallPosition side : MazeRules::kSides) {
                ProjectilePath path{{x, y}};
                while (static_cast<int>(path.size()) < longestPath && !route.IsOpen(path.back(), side)) {
                    const GridCell next = MazeRules::Neighbour(path.back(), side);
                    if (!FairPathCell(route, level, next)) break;
                    path.push_back(next);
                    if (static_cast<int>(path.size()) >= shortestPath) paths.push_back(path);
                }
            }
        }
    }
    return paths;
}

template <typename Item>
Item TakeAtRandom(std::vector<Item>& items) {
    const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())));
    Item item = items[index];
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

bool PlaceEnemies(LevelData& level, const SwipeRoute& route, const HazardPlan& plan) {
    const std::vector<float> pigLeaves = SecondsPigLeaves(route, level);
    std::vector<GridCell> fair;
    for (int x = 0; x < level.columns; ++x) {
        for (int y = 0; y < level.rows; ++y) {
            const EnemyData enemy{{x, y}, plan.enemySpeed, plan.thinkingDelay};
            if (HeadStart(route, level, pigLeaves, enemy) >= 0.0F) fair.push_back(enemy.cell);
        }
    }
    if (static_cast<int>(fair.size()) < plan.enemyCount) return false;
    for (int i = 0; i < plan.enemyCount; ++i) {
        level.enemies.push_back({TakeAtRandom(fair), plan.enemySpeed, plan.thinkingDelay});
    }
    return true;
}

bool PlaceTraps(LevelData& level, const SwipeRoute& route, const HazardPlan& plan, int bestSwipes) {
    const std::vector<GridCell> bestRoute = CellsOfBestRoute(route, level);
    std::vector<ProjectilePath> paths = FairProjectilePaths(route, level);
    std::vector<GridCell> taken(level.enemies.size());
    std::transform(level.enemies.begin(), level.enemies.end(), taken.begin(),
                   [](const EnemyData& enemy) { return enemy.cell; });
    for (int i = 0; i < plan.trapCount; ++i) {
        std::erase_if(paths, [&](const ProjectilePath& path) {
            return std::any_of(path.begin(), path.end(), [&](GridCell cell) { return Has(taken, cell); });
        });
        // A trap whose fire crosses the best route is one the player must deal with.
        std::vector<ProjectilePath> onRoute;
        std::copy_if(paths.begin(), paths.end(), std::back_inserter(onRoute),
                     [&](const ProjectilePath& path) {
                         return std::any_of(path.begin(), path.end(),
                                            [&](GridCell cell) { return Has(bestRoute, cell); });
                     });
        std::vector<ProjectilePath>& choice = onRoute.empty() ? paths : onRoute;
        if (choice.empty()) return false;
        const ProjectilePath path = TakeAtRandom(choice);
        taken.insert(taken.end(), path.begin(), path.end());
        level.traps.push_back({path.front(), path.back(), plan.bulletSpeed, plan.bulletDelay,
                               HazardPlacer::TrapLifetime(bestSwipes), plan.volcanoType});
    }
    return true;
}
}  // namespace

HazardPlan HazardPlacer::PlanFor(std::string_view theme, int number) {
    const float t = static_cast<float>(number - 1) / 29.0F;
    HazardPlan plan;
    if (theme == "Enemies") {
        plan.enemyCount = 1 + (number - 1) / 10;
        plan.enemySpeed = RoundToHundredths(Lerp(0.8F, 1.5F, t));
        plan.thinkingDelay = RoundToHundredths(Lerp(0.8F, 0.4F, t));
        plan.trapCount = number < 6 ? 0 : (number < 21 ? 1 : 2);
        plan.bulletSpeed = RoundToHundredths(Lerp(1.5F, 2.5F, t));
        plan.bulletDelay = RoundToHundredths(Lerp(5.0F, 4.0F, t));
        plan.volcanoType = VolcanoType::slow;
    } else if (theme == "Traps") {
        plan.trapCount = 1 + (number - 1) * 4 / 29;
        plan.bulletSpeed = RoundToHundredths(Lerp(2.0F, 4.0F, t));
        plan.bulletDelay = RoundToHundredths(Lerp(4.5F, 3.0F, t));
        plan.volcanoType =
            number <= 10 ? VolcanoType::slow : (number <= 20 ? VolcanoType::normal : VolcanoType::fast);
    }
    return plan;
}

float HazardPlacer::TrapLifetime(int bestSwipes) {
    // The pig appears after 1.5 s and a young player takes a few seconds over each swipe;
    // this leaves room for a slow run with some wrong turns.
    return 30.0F + 4.0F * static_cast<float>(bestSwipes);
}

float HazardPlacer::HeadStart(const LevelData& level, const EnemyData& enemy) {
    const SwipeRoute route(level);
    return ::HeadStart(route, level, SecondsPigLeaves(route, level), enemy);
}

bool HazardPlacer::Place(LevelData& level, const HazardPlan& plan, int bestSwipes) {
    const SwipeRoute route(level);
    LevelData placed = level;
    if (!PlaceEnemies(placed, route, plan) || !PlaceTraps(placed, route, plan, bestSwipes)) return false;
    level = std::move(placed);
    return true;
}
