/*
 * Lays out cells with four bars each, links them as grid neighbours, opens borders along the
 * carver's walk and finally has each cell drop the links its remaining bars block. Cells and bars
 * share one parent, and the grid that ties them together lasts only for OnCreate.
 */
#include "game/mazegen/MazeGeneratorUI.h"

#include "engine/core/Log.h"
#include "game/mazegen/MazeGridBuilder.h"
#include "game/mazegen/MazeTileUI.h"
#include "game/mazegen/ThinWallBorder.h"
#include "game/mazerules/GridIndex.h"

#include <fmt/format.h>

void MazeGeneratorUI::OnCreate() {
    if (!CanGenerate()) return;
    Grid grid(columns, rows);
    if (!GenerateTiles(grid)) return;
    grid.LinkNeighbours();
    const std::optional<GridCell> start = grid.WalkCarvedMaze(visitedTiles, &OpenThinWallBorder<MazeTileUI>);
    // A start in column 0 loses its left bar, any other start its right one. In column 0 there is
    // no left neighbour to link, so the gap in the frame does not count as an open side.
    if (start) grid.At(*start).DestroyWall(start->x == 0 ? WallPosition::Left : WallPosition::Right);
    // Comes last because detection reads the wall pointers as the carving left them.
    Grid::DetectAll();
}

bool MazeGeneratorUI::CanGenerate() const {
    if (!Grid::SideFits(rows) || !Grid::SideFits(columns)) {
        Log::Error(fmt::format("MazeGeneratorUI: no maze of {} rows x {} columns; each must be {} to {}",
                               rows, columns, MazeRules::kMinimumSize, MazeRules::kMaximumSize));
        return false;
    }
    if (!wallTile || !groundTile || mazeHolder == nullptr) {
        Log::Error("MazeGeneratorUI: no maze without a wall tile, a ground tile and a maze holder");
        return false;
    }
    return true;
}

bool MazeGeneratorUI::GenerateTiles(Grid& grid) {
    allTiles.assign(GridSquareCount(columns, rows), nullptr);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const float x = CellWidth * static_cast<float>(column);
            const float y = CellHeight * static_cast<float>(row);
            MazeTileUI* tile =
                grid.AddCell({column, row}, groundTile, {x, y}, mazeHolder, "MazeGeneratorUI", "MazeTileUI");
            // Stops at the first cell without a MazeTileUI; OnCreate then skips linking, which
            // needs a tile in every grid slot.
            if (tile == nullptr) return false;
            allTiles[ColumnMajorIndex(column, row, rows)] = &tile->gameObject();
            // Every cell owns all four of its bars, so an inner border carries two.
            tile->wallRight = &AddBar({x + CellWidth * 0.5F, y, 0.0F}, false);
            // At spacing 5, column 1's left bar stands at 5 − 2.5 = 2.5, exactly on column 0's
            // right bar; while either remains, its owner loses the link across.
            tile->wallLeft = &AddBar({x - CellWidth * 0.5F, y, 0.0F}, false);
            tile->wallTop = &AddBar({x, y + CellHeight * 0.5F, 0.0F}, true);
            tile->wallBottom = &AddBar({x, y - CellHeight * 0.5F, 0.0F}, true);
            ++groundTilesTotal;
        }
    }
    return true;
}

GameObject& MazeGeneratorUI::AddBar(Vector3 position, bool horizontal) {
    return GameObject::Instantiate(wallTile, position + wallTilePosition,
                                   horizontal ? Quaternion::AngleZ(90.0F) : Quaternion::Identity(),
                                   mazeHolder);
}
