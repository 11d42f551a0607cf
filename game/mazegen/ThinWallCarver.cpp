/*
 * Builds a random maze in which exactly one route joins any two cells. Carve refuses bad sizes
 * before anything is allocated, then runs CarvePath once, and after that the public methods only
 * read the result. CarvePath walks from a random corner, asking UnvisitedNeighbours for choices
 * and passing each step to OpenBorder, which records it both as open sides per cell and as an
 * ordered list. The order of the random draws and of the candidates decides the maze, so changing
 * either gives another maze for the same seed.
 */
#include "game/mazegen/ThinWallCarver.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/mazerules/GridIndex.h"
#include "game/mazerules/MazeRules.h"

#include <fmt/format.h>

std::optional<ThinWallCarver> ThinWallCarver::Carve(int columns, int rows) {
    if (columns < MazeRules::kMinimumSize || rows < MazeRules::kMinimumSize ||
        columns > MazeRules::kMaximumSize || rows > MazeRules::kMaximumSize) {
        Log::Error(
            fmt::format("Thin-wall maze of {} columns x {} rows not carved: each side must be {} to {}",
                        columns, rows, MazeRules::kMinimumSize, MazeRules::kMaximumSize));
        return std::nullopt;
    }
    ThinWallCarver maze(columns, rows);
    maze.CarvePath();
    return maze;
}

ThinWallCarver::ThinWallCarver(int columnCount, int rowCount)
    : columns(columnCount), rows(rowCount), openSides(GridSquareCount(columnCount, rowCount)) {}

void ThinWallCarver::CarvePath() {
    // Marks cells when they are reached, not when they are popped, so no cell can be carved into
    // twice.
    std::vector<bool> visited(static_cast<std::size_t>(CellCount()), false);
    std::vector<GridCell> stack;
    const int startColumn = Random::Range(0, 2) == 1 ? columns - 1 : 0;
    const int startRow = Random::Range(0, 2) == 1 ? rows - 1 : 0;
    start = {startColumn, startRow};

    GridCell current = start;
    visited[static_cast<std::size_t>(Index(current))] = true;
    stack.push_back(current);
    int visitedCount = 1;
    // Each carve reaches one new cell and the start counts as the first, so a 4 x 3 grid ends with
    // 12 cells and 11 borders.
    while (visitedCount < CellCount()) {
        const std::vector<GridCell> candidates = UnvisitedNeighbours(current, visited);
        if (!candidates.empty()) {
            const GridCell next =
                candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
            visited[static_cast<std::size_t>(Index(next))] = true;
            stack.push_back(next);
            ++visitedCount;
            OpenBorder(current, next);
            current = next;
        } else if (!stack.empty()) {
            // A cell popped here that carves onward is not pushed again: the walk's own rule,
            // kept so that a seed gives the same maze as the scene generator.
            current = stack.back();
            // With A, B, C on the stack and C stuck, the first pop gives C again and the next
            // gives B. If B then carves to D, the stack holds A and D.
            stack.pop_back();
        } else {
            // Dropping popped cells could in principle leave the stack empty before every cell
            // is reached; resuming from a reached cell keeps the result a spanning tree.
            current = *VisitedCellWithUnvisitedNeighbour(visited);
        }
    }
}

// The order of sides here differs from MazeRules::kSides and fixes which neighbour a given draw
// selects.
std::vector<GridCell> ThinWallCarver::UnvisitedNeighbours(GridCell cell,
                                                          const std::vector<bool>& visited) const {
    std::vector<GridCell> result;
    for (WallPosition side :
         {WallPosition::Left, WallPosition::Right, WallPosition::Top, WallPosition::Bottom}) {
        const GridCell next = MazeRules::Neighbour(cell, side);
        // Contains must come first: with 3 rows, the outside cell (0, 3) would share index 3 with
        // the real cell (1, 0).
        if (Contains(next) && !visited[static_cast<std::size_t>(Index(next))]) result.push_back(next);
    }
    return result;
}

// Scans column by column without a random draw. While some cell is unvisited, the connected grid
// must have a visited cell beside it, so CarvePath can dereference the result.
std::optional<GridCell> ThinWallCarver::VisitedCellWithUnvisitedNeighbour(
    const std::vector<bool>& visited) const {
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            const GridCell cell{x, y};
            if (visited[static_cast<std::size_t>(Index(cell))] &&
                !UnvisitedNeighbours(cell, visited).empty()) {
                return cell;
            }
        }
    }
    return std::nullopt;
}

// Expects adjacent cells. For (2, 3) to (3, 3), the first cell gets Right and the second gets
// Left, so IsOpen agrees from both sides.
void ThinWallCarver::OpenBorder(GridCell from, GridCell to) {
    for (const WallPosition side : MazeRules::kSides) {
        if (MazeRules::Neighbour(from, side) == to)
            openSides[static_cast<std::size_t>(Index(from))].Open(side);
        if (MazeRules::Neighbour(to, side) == from) openSides[static_cast<std::size_t>(Index(to))].Open(side);
    }
    carved.push_back({from, to});
}

bool ThinWallCarver::Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows;
}

bool ThinWallCarver::IsOpen(GridCell cell, WallPosition side) const {
    return Contains(cell) && openSides[static_cast<std::size_t>(Index(cell))].Has(side);
}

int ThinWallCarver::OpenSideCount(GridCell cell) const {
    return Contains(cell) ? openSides[static_cast<std::size_t>(Index(cell))].Count() : 0;
}

bool ThinWallCarver::IsIntersection(GridCell cell) const {
    return Contains(cell) && openSides[static_cast<std::size_t>(Index(cell))].IsIntersection();
}
