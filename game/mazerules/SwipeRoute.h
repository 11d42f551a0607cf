#pragma once

#include "game/mazerules/LevelData.h"

#include <optional>
#include <vector>

// The pig's movement rule worked out on a level's data instead of by physics probes: one
// swipe carries the pig cell by cell, round the corners of a corridor, until it enters a dead
// end or a junction. Used to rate levels and to let the game play itself.
class SwipeRoute final {
public:
    explicit SwipeRoute(const LevelData& level);

    bool IsOpen(GridCell cell, WallPosition side) const;
    // A dead end or a junction: where travel stops.
    bool IsIntersection(GridCell cell) const;
    // The open sides of the cell in the order up, down, left, right.
    std::vector<WallPosition> OpenDirections(GridCell cell) const;

    // The cells entered, in order, by one swipe from `from` towards `direction`; the last is
    // where the pig stops. Empty when a wall stands on that side.
    const std::vector<GridCell>& Travel(GridCell from, WallPosition direction) const;

    // The swipes of a shortest way from `from` to `to`, nothing when that cell cannot be
    // reached. Passing through it during a swipe counts as arriving.
    std::optional<std::vector<WallPosition>> BestSwipes(GridCell from, GridCell to) const;
    // The fewest swipes from the level's start to its goal.
    std::optional<int> FewestSwipesToGoal() const;
    // For every cell (indexed as Index()), the fewest swipes from `from` that enter or pass
    // it; −1 for cells never reached.
    std::vector<int> SwipesToEveryCell(GridCell from) const;

    // Column-major, as the maze keeps its cells.
    int Index(GridCell cell) const { return cell.y + cell.x * rows; }

private:
    // How a breadth-first search over swipes first reached each cell.
    struct Search final {
        std::vector<int> swipes;
        std::vector<GridCell> fromCell;
        std::vector<WallPosition> direction;
    };

    bool Contains(GridCell cell) const;
    std::vector<GridCell> Walk(GridCell from, WallPosition direction) const;
    Search SearchFrom(GridCell from) const;

    int columns = 0;
    int rows = 0;
    GridCell start;
    GridCell goal;
    // Indexed like Index().
    std::vector<OpenSides> openSides;
    // Every swipe's route worked out once, four per cell in WallPosition order.
    std::vector<std::vector<GridCell>> travels;
};
