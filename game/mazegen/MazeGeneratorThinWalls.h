#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <vector>

class MazeHolder;
class MazeTileThinMaze;
template <class Tile>
class MazeGridBuilder;

// Builds a perfect maze of square cells with thin wall bars on their borders, once, when its
// object is created: one cell per grid square and one bar per border, the carver's walk
// (so one seed gives the carver's maze), neighbours and walls found by ray probes, the
// level record named and filled, and the main camera fitted to the grid.
class MazeGeneratorThinWalls final : public Behaviour {
public:
    // Each from 2 to MazeRules::kMaximumSize; other sizes are logged and build nothing.
    std::int32_t rows = 4;
    std::int32_t columns = 4;
    // Receives every cell and bar as children; carries the MazeHolder record.
    GameObject* mazeHolder = nullptr;
    // One wall bar, upright (spanning a cell's height) when unrotated.
    Template wallTile;
    // Where the wall template itself stands: added to the placement of every bar.
    Vector3 wallTilePosition;
    // One cell: collider, tag "GroundTile", MazeTileThinMaze.
    Template groundTile;
    // Distances between the centres of neighbouring cells.
    float CellWidth = 5.0F;
    float CellHeight = 5.0F;

    // Every cell, column-major: row + column × rows.
    std::vector<GameObject*> allTiles;
    std::int32_t groundTilesTotal = 0;
    std::int32_t visitedTiles = 0;
    MazeHolder* mazeHolderScript = nullptr;

    void OnCreate() override;

private:
    using Grid = MazeGridBuilder<MazeTileThinMaze>;

    bool CanGenerate() const;
    void GenerateMaze();
    bool GenerateTiles(Grid& grid);
    void SetCameraSize();
    GameObject& AddBar(Vector3 position, bool horizontal);
};
