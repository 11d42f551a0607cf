/*
 * Turns a row and column count into a playable thin-wall grid. OnCreate checks the settings, fills
 * the MazeHolder record and runs GenerateMaze, which places cells and bars, links grid neighbours,
 * opens borders along the carver's walk and then lets the cells probe their surroundings. The Grid
 * lives only for that call; allTiles keeps the cells afterwards. The order matters, since each
 * step reads what the one before it left in the cells.
 */
#include "game/mazegen/MazeGeneratorThinWalls.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/mazegen/MazeGridBuilder.h"
#include "game/mazegen/MazeHolder.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/mazegen/ThinWallBorder.h"
#include "game/mazerules/GridIndex.h"

#include <fmt/format.h>

void MazeGeneratorThinWalls::OnCreate() {
    if (!CanGenerate()) return;
    // Used without a null test because CanGenerate has already found this component.
    mazeHolderScript = mazeHolder->GetComponent<MazeHolder>();
    mazeHolderScript->rows = rows;
    mazeHolderScript->columns = columns;
    mazeHolderScript->CellWidth = CellWidth;
    mazeHolder->SetName(fmt::format("Maze {} x {}", rows, columns));
    GenerateMaze();
}

bool MazeGeneratorThinWalls::CanGenerate() const {
    if (!Grid::SideFits(rows) || !Grid::SideFits(columns)) {
        Log::Error(
            fmt::format("MazeGeneratorThinWalls: no maze of {} rows x {} columns; each must be {} to {}",
                        rows, columns, MazeRules::kMinimumSize, MazeRules::kMaximumSize));
        return false;
    }
    if (!wallTile || !groundTile || mazeHolder == nullptr ||
        mazeHolder->GetComponent<MazeHolder>() == nullptr) {
        Log::Error(
            "MazeGeneratorThinWalls: no maze without a wall tile, a ground tile and a maze holder with a "
            "MazeHolder");
        return false;
    }
    return true;
}

void MazeGeneratorThinWalls::GenerateMaze() {
    Grid grid(columns, rows);
    // A failed run leaves null entries in the grid, which LinkNeighbours would dereference.
    if (!GenerateTiles(grid)) return;
    grid.LinkNeighbours();
    // Copies the list, so later changes to this vector do not reach the record.
    mazeHolderScript->allTiles = allTiles;
    grid.WalkCarvedMaze(visitedTiles, &OpenThinWallBorder<MazeTileThinMaze>);
    // Probing must follow the carving: a bar still standing would be met first and recorded as a
    // wall.
    Grid::DetectAll();
    SetCameraSize();
}

bool MazeGeneratorThinWalls::GenerateTiles(Grid& grid) {
    allTiles.assign(GridSquareCount(columns, rows), nullptr);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const float x = CellWidth * static_cast<float>(column);
            const float y = CellHeight * static_cast<float>(row);
            MazeTileThinMaze* tile = grid.AddCell({column, row}, groundTile, {x, y}, mazeHolder,
                                                  "MazeGeneratorThinWalls", "MazeTileThinMaze");
            if (tile == nullptr) return false;
            // With 4 rows, column 2, row 1 lands at 1 + 2 × 4 = 9.
            allTiles[ColumnMajorIndex(column, row, rows)] = &tile->gameObject();

            // Each cell owns the bars on its right and top; the first column and row also
            // close the frame on the left and below, so every border has exactly one bar.
            tile->wallRight = &AddBar({x + CellWidth * 0.5F, y, 0.0F}, false);
            // At spacing 5, the border between columns 0 and 1 has its bar at x = 2.5, held as
            // wallRight of column 0; column 1 has no wallLeft until its probe finds that bar.
            if (column == 0) tile->wallLeft = &AddBar({x - CellWidth * 0.5F, y, 0.0F}, false);
            tile->wallTop = &AddBar({x, y + CellHeight * 0.5F, 0.0F}, true);
            if (row == 0) tile->wallBottom = &AddBar({x, y - CellHeight * 0.5F, 0.0F}, true);
            ++groundTilesTotal;
        }
    }
    return true;
}

GameObject& MazeGeneratorThinWalls::AddBar(Vector3 position, bool horizontal) {
    // The quarter turn lays the upright template flat for top and bottom borders; the offset is
    // added unrotated.
    return GameObject::Instantiate(wallTile, position + wallTilePosition,
                                   horizontal ? Quaternion::AngleZ(90.0F) : Quaternion::Identity(),
                                   mazeHolder);
}

void MazeGeneratorThinWalls::SetCameraSize() {
    Camera* camera = Camera::Main();
    if (camera == nullptr) {
        Log::Info("MazeGeneratorThinWalls: no main camera to fit to the maze");
        return;
    }
    // Orthographic size is half the view's height: 4 rows at width 5 give 5 × (2 + 3) = 25.
    camera->orthographicSize = CellWidth * (static_cast<float>(rows) * 0.5F + 3.0F);
    // The grid's centre at the maze game's spacing of one unit, whatever CellWidth is.
    const Vector3 placed = camera->transform().position();
    camera->transform().SetPosition(
        {static_cast<float>(columns - 1) * 0.5F, static_cast<float>(rows - 1) * 0.5F, placed.z});
}
