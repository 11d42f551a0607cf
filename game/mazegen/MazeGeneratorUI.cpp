#include "game/mazegen/MazeGeneratorUI.h"

#include "engine/core/Log.h"
#include "game/mazegen/GridIndex.h"
#include "game/mazegen/MazeTileUI.h"
#include "game/mazegen/ThinWallBorder.h"
#include "game/mazerules/MazeRules.h"

#include <fmt/format.h>

void MazeGeneratorUI::OnCreate() {
    if (!CanGenerate()) return;
    if (!GenerateTiles()) return;
    LinkTiles();
    GeneratePath();
    DetectMazeTiles();
}

bool MazeGeneratorUI::CanGenerate() const {
    const auto fits = [](int cells) {
        return cells >= MazeRules::kMinimumSize && cells <= MazeRules::kMaximumSize;
    };
    if (!fits(rows) || !fits(columns)) {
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

bool MazeGeneratorUI::GenerateTiles() {
    allTiles.assign(GridSquareCount(columns, rows), nullptr);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const float x = CellWidth * static_cast<float>(column);
            const float y = CellHeight * static_cast<float>(row);
            GameObject& cell = GameObject::Instantiate(groundTile, {x, y, 0.0F}, {}, mazeHolder);
            auto* tile = cell.GetComponent<MazeTileUI>();
            if (tile == nullptr) {
                Log::Error("MazeGeneratorUI: the ground tile carries no MazeTileUI");
                return false;
            }
            tile->position = {x, y};
            allTiles[ColumnMajorIndex(column, row, rows)] = &cell;
            // Every cell owns all four of its bars, so an inner border carries two.
            tile->wallRight = &AddBar({x + CellWidth * 0.5F, y, 0.0F}, false);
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

void MazeGeneratorUI::LinkTiles() {
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            MazeTileUI& tile = TileAt({column, row});
            tile.neighborLeft = column > 0 ? &TileAt({column - 1, row}) : nullptr;
            tile.neighborRight = column < columns - 1 ? &TileAt({column + 1, row}) : nullptr;
            tile.neighborBottom = row > 0 ? &TileAt({column, row - 1}) : nullptr;
            tile.neighborTop = row < rows - 1 ? &TileAt({column, row + 1}) : nullptr;
        }
    }
}

void MazeGeneratorUI::GeneratePath() {
    const std::optional<ThinWallCarver> maze = ThinWallCarver::Carve(columns, rows);
    if (!maze) return;
    const GridCell startCell = maze->StartCell();
    MazeTileUI& start = TileAt(startCell);
    start.visited = true;
    ++visitedTiles;
    start.DestroyWall(startCell.x == 0 ? WallPosition::Left : WallPosition::Right);
    for (const CarvedBorder& border : maze->CarvedBorders()) {
        MazeTileUI& current = TileAt(border.from);
        MazeTileUI& next = TileAt(border.to);
        next.visited = true;
        ++visitedTiles;
        OpenThinWallBorder(current, next);
    }
}

void MazeGeneratorUI::DetectMazeTiles() {
    for (MazeTileUI* tile : GameObject::FindObjectsOfType<MazeTileUI>()) tile->DetectNeighbours();
}

MazeTileUI& MazeGeneratorUI::TileAt(GridCell cell) const {
    return *allTiles[ColumnMajorIndex(cell.x, cell.y, rows)]->GetComponent<MazeTileUI>();
}
