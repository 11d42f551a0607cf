#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Physics2D.h"
#include "game/mazegen/ThinWallCarver.h"
#include "game/mazerules/GridIndex.h"
#include "game/mazerules/MazeRules.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// The skeleton the maze generators share, on the carver's grid of cells: the tiles by cell,
// their links to their grid neighbours, the carver's walk that visits them, and the probes
// by which a tile finds its neighbours. `Tile` is a generator's cell behaviour with the
// fields position, neighborLeft/Right/Top/Bottom, wallLeft/Right/Top/Bottom and visited.
template <class Tile>
class MazeGridBuilder final {
public:
    MazeGridBuilder(int cellColumns, int cellRows)
        : columns(cellColumns), rows(cellRows), tiles(GridSquareCount(cellColumns, cellRows), nullptr) {}

    // Whether a maze side of that many cells can be carved.
    static bool SideFits(int cells) {
        return cells >= MazeRules::kMinimumSize && cells <= MazeRules::kMaximumSize;
    }

    // Instantiates the cell template at `position` under `parent` as the tile of `cell`; null,
    // and a log line naming `generator`, when the template carries no Tile.
    Tile* AddCell(GridCell cell, const Template& ground, Vector2 position, GameObject* parent,
                  std::string_view generator, std::string_view tileName) {
        GameObject& object = GameObject::Instantiate(ground, {position.x, position.y, 0.0F}, {}, parent);
        Tile* tile = object.GetComponent<Tile>();
        if (tile == nullptr) {
            Log::Error(fmt::format("{}: the ground tile carries no {}", generator, tileName));
            return nullptr;
        }
        tile->position = position;
        Place(cell, *tile);
        return tile;
    }

    void Place(GridCell cell, Tile& tile) { tiles[ColumnMajorIndex(cell.x, cell.y, rows)] = &tile; }
    Tile& At(GridCell cell) const { return *tiles[ColumnMajorIndex(cell.x, cell.y, rows)]; }

    // Links every tile to the tiles of the cells beside it, null beyond the frame.
    void LinkNeighbours() const {
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                Tile& tile = At({column, row});
                tile.neighborLeft = column > 0 ? &At({column - 1, row}) : nullptr;
                tile.neighborRight = column < columns - 1 ? &At({column + 1, row}) : nullptr;
                tile.neighborBottom = row > 0 ? &At({column, row - 1}) : nullptr;
                tile.neighborTop = row < rows - 1 ? &At({column, row + 1}) : nullptr;
            }
        }
    }

    // Carves the maze and walks it as the carver did: the start, then the far cell of each
    // opened border, is marked visited and counted into `visitedTiles`, and
    // `openBorder(current, next)` clears what stands between. The start cell, or nothing
    // when the carver refuses the size.
    template <class OpenBorder>
    std::optional<GridCell> WalkCarvedMaze(std::int32_t& visitedTiles, OpenBorder openBorder) const {
        const std::optional<ThinWallCarver> maze = ThinWallCarver::Carve(columns, rows);
        if (!maze) return std::nullopt;
        At(maze->StartCell()).visited = true;
        ++visitedTiles;
        for (const CarvedBorder& border : maze->CarvedBorders()) {
            Tile& next = At(border.to);
            next.visited = true;
            ++visitedTiles;
            openBorder(At(border.from), next);
        }
        return maze->StartCell();
    }

    // Every tile of the scene finds its neighbours.
    static void DetectAll() {
        for (Tile* tile : GameObject::FindObjectsOfType<Tile>()) tile->DetectNeighbours();
    }

    // Probes up, down, left and right from the tile's centre, Tile::probeLength far: a cell
    // met first becomes the neighbour on that side, anything else the wall.
    static void ProbeNeighbours(Tile& tile) {
        struct ProbedSide final {
            Vector2 direction;
            Tile* Tile::*neighbour;
            Wall* Tile::*wall;
        };
        static constexpr ProbedSide probedSides[] = {
            {Vector2::Up(), &Tile::neighborTop, &Tile::wallTop},
            {Vector2::Down(), &Tile::neighborBottom, &Tile::wallBottom},
            {Vector2::Left(), &Tile::neighborLeft, &Tile::wallLeft},
            {Vector2::Right(), &Tile::neighborRight, &Tile::wallRight},
        };
        const Vector2 origin = tile.transform().position().XY();
        for (const ProbedSide& side : probedSides) {
            const RaycastHit2D hit = Physics2D::Raycast(origin, side.direction, Tile::probeLength);
            if (!hit) continue;
            GameObject& other = hit.gameObject();
            if (other.CompareTag("GroundTile")) {
                tile.*side.neighbour = other.GetComponent<Tile>();
                tile.*side.wall = nullptr;
            } else if constexpr (std::is_same_v<Wall, GameObject>) {
                tile.*side.wall = &other;
                tile.*side.neighbour = nullptr;
            } else {
                tile.*side.wall = other.GetComponent<Wall>();
                tile.*side.neighbour = nullptr;
            }
        }
    }

    // The sides on which the tile is linked to a neighbour.
    static OpenSides LinkedSides(const Tile& tile) {
        return {tile.neighborTop != nullptr, tile.neighborBottom != nullptr, tile.neighborLeft != nullptr,
                tile.neighborRight != nullptr};
    }

private:
    using Wall = std::remove_pointer_t<decltype(Tile::wallTop)>;

    int columns = 0;
    int rows = 0;
    std::vector<Tile*> tiles;
};
