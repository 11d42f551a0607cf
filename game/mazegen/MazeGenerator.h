#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <vector>

class MazeTile;
template <class Tile>
class MazeGridBuilder;

// Builds a perfect maze of square blocks one unit apart when its object is created: cells
// on the odd grid positions, wall blocks everywhere else, and carving a passage turns the
// wall block between two cells into floor. The frame gets one opening beside the start
// cell. The walk is the thin-wall carver's on the grid of cells, so a seed gives the same
// maze as the carver on (columns − 1) / 2 × (rows − 1) / 2 cells.
class MazeGenerator final : public Behaviour {
public:
    // Grid size in blocks; each must be odd and at least 5. The defaults must be replaced.
    std::int32_t rows = 4;
    std::int32_t columns = 4;
    // Parent of every block.
    GameObject* mazeHolder = nullptr;
    // A wall block: picture, box collider, WallTile.
    Template wallTile;
    // A cell: picture, collider, tag "GroundTile", MazeTile.
    Template groundTile;

    // Every block, column-major: row + column × rows.
    std::vector<GameObject*> allTiles;
    std::int32_t groundTilesTotal = 0;
    std::int32_t visitedTiles = 0;

    void OnCreate() override;

private:
    // On the carver's grid of cells, the blocks at odd grid positions.
    using Grid = MazeGridBuilder<MazeTile>;

    bool CanGenerate() const;
    bool GenerateTiles(Grid& grid);
    void LinkCells(const Grid& grid);
    void GeneratePath(const Grid& grid);
    GameObject& BlockAt(int column, int row) const;
};
