#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <vector>

class MazeTileUI;
template <class Tile>
class MazeGridBuilder;

// Builds a perfect thin-wall maze of interface elements, once, when its object is created:
// every cell owns its four bars, the carver's walk (so one seed gives the carver's maze)
// removes both bars of each opened border, the frame opens beside the start cell, and the
// cells read their open sides from the bars that are left, without physics.
class MazeGeneratorUI final : public Behaviour {
public:
    // Each from 2 to MazeRules::kMaximumSize; other sizes are logged and build nothing.
    std::int32_t rows = 4;
    std::int32_t columns = 4;
    // Parent of every cell and bar.
    GameObject* mazeHolder = nullptr;
    // One bar, upright (spanning a cell's height) when unrotated.
    Template wallTile;
    // Where the bar template itself stands: added to the placement of every bar.
    Vector3 wallTilePosition;
    // One cell with a MazeTileUI.
    Template groundTile;

    // Every cell, column-major: row + column × rows.
    std::vector<GameObject*> allTiles;
    std::int32_t groundTilesTotal = 0;
    std::int32_t visitedTiles = 0;
    // Distances between the centres of neighbouring cells.
    float CellWidth = 5.0F;
    float CellHeight = 5.0F;

    void OnCreate() override;

private:
    using Grid = MazeGridBuilder<MazeTileUI>;

    bool CanGenerate() const;
    bool GenerateTiles(Grid& grid);
    GameObject& AddBar(Vector3 position, bool horizontal);
};
