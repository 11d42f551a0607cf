/*
 * Turns a level's open borders into open sides per cell, then works out in the constructor where a
 * swipe from each cell leads. Travel() looks those stored routes up, and SearchFrom() runs a
 * breadth-first search over them that counts swipes, not cells. SwipesToEveryCell() and
 * BestSwipes() read the search's result. No query changes the object, so they can be called in any
 * order.
 */
#include "game/mazerules/SwipeRoute.h"

#include "game/mazerules/GridIndex.h"
#include "game/mazerules/MazeRules.h"

#include <algorithm>
#include <deque>

SwipeRoute::SwipeRoute(const LevelData& level)
    : columns(level.columns),
      rows(level.rows),
      start(level.StartCell()),
      goal(level.goal),
      openSides(GridSquareCount(level.columns, level.rows)) {
    for (const OpenBorder& border : level.openBorders) {
        for (const WallPosition side : MazeRules::kSides) {
            // A border is listed from one cell but opens both, so the passage works either way. If
            // the two cells are not neighbours, no side matches and nothing opens.
            if (MazeRules::Neighbour(border.from, side) == border.to) {
                openSides[static_cast<std::size_t>(Index(border.from))].Open(side);
                openSides[static_cast<std::size_t>(Index(border.to))].Open(MazeRules::Opposite(side));
            }
        }
    }
    // Walk() reads openSides, so this must follow the loop above. The nesting fixes the order
    // Travel() relies on: with 5 rows, cell (2, 3) has index 13 and its side 1 lands at 13 * 4 + 1
    // = 53.
    travels.reserve(openSides.size() * 4);
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            for (int side = 0; side < 4; ++side)
                travels.push_back(Walk({x, y}, static_cast<WallPosition>(side)));
        }
    }
}

// Checked before a cell's index is looked up: with 5 rows, (0, 5) would give 5, the index of (1,
// 0).
bool SwipeRoute::Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows;
}

bool SwipeRoute::IsOpen(GridCell cell, WallPosition side) const {
    return Contains(cell) && openSides[static_cast<std::size_t>(Index(cell))].Has(side);
}

bool SwipeRoute::IsIntersection(GridCell cell) const {
    return Contains(cell) && openSides[static_cast<std::size_t>(Index(cell))].IsIntersection();
}

std::vector<WallPosition> SwipeRoute::OpenDirections(GridCell cell) const {
    std::vector<WallPosition> open;
    for (const WallPosition side : MazeRules::kSides) {
        if (IsOpen(cell, side)) open.push_back(side);
    }
    return open;
}

const std::vector<GridCell>& SwipeRoute::Travel(GridCell from, WallPosition direction) const {
    static const std::vector<GridCell> nowhere;
    if (!Contains(from)) return nowhere;
    // Cells are visited column by column when the routes are worked out, as Index() counts.
    return travels[static_cast<std::size_t>(Index(from)) * 4 + static_cast<std::size_t>(direction)];
}

std::vector<GridCell> SwipeRoute::Walk(GridCell from, WallPosition direction) const {
    std::vector<GridCell> entered;
    GridCell cell = from;
    // Travel in a perfect maze never enters a cell twice; the bound only guards against
    // endless circling should the borders ever form a loop.
    const int maximumSteps = columns * rows;
    while (IsOpen(cell, direction) && static_cast<int>(entered.size()) < maximumSteps) {
        cell = MazeRules::Neighbour(cell, direction);
        entered.push_back(cell);
        // Tested before the turn, so a junction ends the swipe even when the way ahead is open.
        if (IsIntersection(cell)) break;
        if (!IsOpen(cell, direction)) {
            direction = MazeRules::TurnAtCorner(openSides[static_cast<std::size_t>(Index(cell))], direction);
        }
    }
    return entered;
}

SwipeRoute::Search SwipeRoute::SearchFrom(GridCell from) const {
    const std::size_t cellCount = openSides.size();
    Search search{std::vector<int>(cellCount, -1), std::vector<GridCell>(cellCount, from),
                  std::vector<WallPosition>(cellCount, WallPosition::Top)};
    if (!Contains(from)) return search;
    search.swipes[static_cast<std::size_t>(Index(from))] = 0;
    std::deque<GridCell> stops{from};
    while (!stops.empty()) {
        const GridCell stop = stops.front();
        stops.pop_front();
        const int swipes = search.swipes[static_cast<std::size_t>(Index(stop))] + 1;
        for (WallPosition direction : OpenDirections(stop)) {
            const std::vector<GridCell>& entered = Travel(stop, direction);
            for (GridCell cell : entered) {
                const auto index = static_cast<std::size_t>(Index(cell));
                // Stops leave the queue in order of their swipe count, so a cell's first record is
                // already the lowest and must stay.
                if (search.swipes[index] >= 0) continue;
                search.swipes[index] = swipes;
                search.fromCell[index] = stop;
                search.direction[index] = direction;
                // Only the last cell entered becomes a new stop; cells merely passed get a count,
                // but no swipe begins there.
                if (cell == entered.back()) stops.push_back(cell);
            }
        }
    }
    return search;
}

std::vector<int> SwipeRoute::SwipesToEveryCell(GridCell from) const { return SearchFrom(from).swipes; }

std::optional<std::vector<WallPosition>> SwipeRoute::BestSwipes(GridCell from, GridCell to) const {
    if (!Contains(to)) return std::nullopt;
    const Search search = SearchFrom(from);
    if (search.swipes[static_cast<std::size_t>(Index(to))] < 0) return std::nullopt;
    std::vector<WallPosition> swipes;
    // Goes back one swipe per step. If `to` was passed midway through the second swipe, this
    // collects the second direction, then the first, and the reverse below restores playing order.
    // When `to` equals `from` the list stays empty.
    for (GridCell cell = to; !(cell == from);) {
        const auto index = static_cast<std::size_t>(Index(cell));
        swipes.push_back(search.direction[index]);
        cell = search.fromCell[index];
    }
    std::reverse(swipes.begin(), swipes.end());
    return swipes;
}

std::optional<int> SwipeRoute::FewestSwipesToGoal() const {
    const auto swipes = BestSwipes(start, goal);
    if (!swipes) return std::nullopt;
    return static_cast<int>(swipes->size());
}
