#pragma once

#include "game/mazerules/GridCell.h"

#include <optional>
#include <vector>

// One border opened by the carving, from the cell carved from into the cell it reached.
struct CarvedBorder final {
    GridCell from;
    GridCell to;
};

// Carves a perfect maze on a grid of cells with thin walls, by a randomised depth-first walk
// that draws from the shared Random in a fixed order: the start column, the start row, then
// one draw for each step that has at least one unvisited neighbour to choose from. It knows
// nothing of the engine, so the scene generator and the level tool share it and one seed
// gives one maze in both.
class ThinWallCarver final {
public:
    // The carved maze, or nothing (and a log line) when a side is outside the size limits.
    static std::optional<ThinWallCarver> Carve(int columns, int rows);

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    int CellCount() const { return columns * rows; }
    // The corner the walk started from.
    GridCell StartCell() const { return start; }
    // The opened borders in the order the walk opened them; a scene generator destroys its
    // wall bars in this order.
    const std::vector<CarvedBorder>& CarvedBorders() const { return carved; }

    bool Contains(GridCell cell) const;
    // Whether the border on that side of the cell is open; false outside the grid.
    bool IsOpen(GridCell cell, WallPosition side) const;
    int OpenSideCount(GridCell cell) const;
    // A dead end or a junction: the cells at which a moving piece stops.
    bool IsIntersection(GridCell cell) const;
    // Column-major, as the scene keeps its cells: row + column × rows.
    int Index(GridCell cell) const { return cell.y + cell.x * rows; }

private:
    ThinWallCarver(int columns, int rows);

    void CarvePath();
    std::vector<GridCell> UnvisitedNeighbours(GridCell cell, const std::vector<bool>& visited) const;
    void OpenBorder(GridCell from, GridCell to);
    std::optional<GridCell> VisitedCellWithUnvisitedNeighbour(const std::vector<bool>& visited) const;

    int columns = 0;
    int rows = 0;
    GridCell start;
    std::vector<CarvedBorder> carved;
    // Indexed like Index().
    std::vector<OpenSides> openSides;
};
