/*
 * Builds a maze from square blocks at whole-number positions: ground where column and row are both
 * odd, walls everywhere else. OnCreate checks the settings, lays the blocks, links each cell to
 * its neighbours and its four walls, then lets the grid's walk open the way between cells. The
 * order matters: linking looks blocks up in allTiles, which GenerateTiles fills, and the walk
 * removes walls through the linked cells.
 */
#include "game/mazegen/MazeGenerator.h"

#include "engine/core/Log.h"
#include "game/mazegen/MazeGridBuilder.h"
#include "game/mazegen/MazeTile.h"
#include "game/mazegen/WallTile.h"
#include "game/mazerules/GridIndex.h"
#include "game/mazerules/MazeRules.h"

#include <fmt/format.h>

namespace {
// A row of n cells needs n ground blocks, n - 1 walls between them and 2 outer walls, so 3 cells
// take 7 blocks.
constexpr int minimumBlocks = 2 * MazeRules::kMinimumSize + 1;
constexpr int maximumBlocks = 2 * MazeRules::kMaximumSize + 1;

bool IsCellPosition(int column, int row, int columns, int rows) {
    return column > 0 && column < columns - 1 && row > 0 && row < rows - 1 && column % 2 == 1 && row % 2 == 1;
}
}  // namespace

void MazeGenerator::OnCreate() {
    if (!CanGenerate()) return;
    Grid grid((columns - 1) / 2, (rows - 1) / 2);
    // Stopping here keeps LinkCells from asking for cells that were never placed; the blocks
    // already made stay under mazeHolder.
    if (!GenerateTiles(grid)) return;
    LinkCells(grid);
    GeneratePath(grid);
    Grid::DetectAll();
}

bool MazeGenerator::CanGenerate() const {
    const auto fits = [](int blocks) {
        return blocks % 2 == 1 && blocks >= minimumBlocks && blocks <= maximumBlocks;
    };
    if (!fits(rows) || !fits(columns)) {
        Log::Error(fmt::format(
            "MazeGenerator: no maze of {} rows x {} columns; each must be odd and {} to {} blocks", rows,
            columns, minimumBlocks, maximumBlocks));
        return false;
    }
    if (mazeHolder == nullptr || !wallTile || !groundTile) {
        Log::Error("MazeGenerator: no maze without a maze holder, a wall tile and a ground tile");
        return false;
    }
    return true;
}

bool MazeGenerator::GenerateTiles(Grid& grid) {
    allTiles.assign(GridSquareCount(columns, rows), nullptr);
    bool complete = true;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const bool cell = IsCellPosition(column, row, columns, rows);
            const Vector2 position{static_cast<float>(column), static_cast<float>(row)};
            GameObject& block = GameObject::Instantiate(cell ? groundTile : wallTile,
                                                        {position.x, position.y, 0.0F}, {}, mazeHolder);
            allTiles[ColumnMajorIndex(column, row, rows)] = &block;
            if (cell) {
                ++groundTilesTotal;
                if (auto* tile = block.GetComponent<MazeTile>()) {
                    tile->position = position;
                    // Integer division turns block positions into cell indices: columns 1, 3 and 5
                    // become cells 0, 1 and 2.
                    grid.Place({column / 2, row / 2}, *tile);
                } else {
                    complete = false;
                }
            } else if (auto* wall = block.GetComponent<WallTile>()) {
                wall->position = position;
            } else {
                complete = false;
            }
        }
    }
    if (!complete) Log::Error("MazeGenerator: a ground tile needs a MazeTile and a wall tile a WallTile");
    return complete;
}

void MazeGenerator::LinkCells(const Grid& grid) {
    grid.LinkNeighbours();
    const auto wallAt = [this](int column, int row) { return BlockAt(column, row).GetComponent<WallTile>(); };
    for (int column = 1; column < columns - 1; column += 2) {
        for (int row = 1; row < rows - 1; row += 2) {
            MazeTile& tile = grid.At({column / 2, row / 2});
            // Neighbouring cells share a wall block: column 2 is the right wall of the cell at
            // column 1 and the left wall of the one at column 3.
            tile.wallLeft = wallAt(column - 1, row);
            tile.wallRight = wallAt(column + 1, row);
            tile.wallTop = wallAt(column, row + 1);
            tile.wallBottom = wallAt(column, row - 1);
        }
    }
}

void MazeGenerator::GeneratePath(const Grid& grid) {
    const std::optional<GridCell> startCell =
        grid.WalkCarvedMaze(visitedTiles, [](MazeTile& current, MazeTile& next) {
            // The shared wall lies halfway: cells at (1, 3) and (3, 3) give (2, 3). Both cells are
            // told, since each holds its own pointer to that wall.
            const Vector2 between = (current.position + next.position) * 0.5F;
            current.DestroyWall(between);
            next.DestroyWall(between);
        });
    if (!startCell) return;
    MazeTile& start = grid.At(*startCell);
    // The maze opens at the left edge for a start in column 1, otherwise at the right edge, which
    // borders the start only if it is in the last cell column. Positions come from whole numbers,
    // so the exact comparison holds.
    const float openingColumn = start.position.x == 1.0F ? 0.0F : static_cast<float>(columns - 1);
    start.DestroyWall({openingColumn, start.position.y});
}

GameObject& MazeGenerator::BlockAt(int column, int row) const {
    return *allTiles[ColumnMajorIndex(column, row, rows)];
}
