#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

class WallTile;

// A floor block of a block-wall maze: a cell on odd grid positions, or a wall block that the
// carving opened between two cells.
class MazeTile final : public Behaviour {
public:
    // Reaches the next block, never the one beyond it.
    static constexpr float probeLength = 2.0F;

    // The block's grid position.
    Vector2 position;
    // The cell two blocks away while carving; after detection the floor block next to this one.
    MazeTile* neighborLeft = nullptr;
    MazeTile* neighborRight = nullptr;
    MazeTile* neighborTop = nullptr;
    MazeTile* neighborBottom = nullptr;
    WallTile* wallLeft = nullptr;
    WallTile* wallRight = nullptr;
    WallTile* wallTop = nullptr;
    WallTile* wallBottom = nullptr;
    bool visited = false;
    // A moving piece stops here: a dead end, a corner or a junction.
    bool isIntersection = false;

    // Opens the wall block at that grid position when it is one of this tile's walls, and
    // forgets it; any other position changes nothing.
    void DestroyWall(Vector2 pos);
    // Probes up, down, left and right for the adjacent floor blocks and wall blocks, then
    // sets isIntersection (never clears it).
    void DetectNeighbours();
};
