#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/mazegen/ThinWallCarver.h"

class GameObject;

// One cell of a thin-wall maze drawn among interface elements. The cell owns a bar on each
// of its four sides, so its open sides are the ones whose bar has gone.
class MazeTileUI final : public Behaviour {
public:
    // The cell's centre as the generator placed it.
    Vector2 position;
    // The grid neighbour; after detection only where no bar stands between.
    MazeTileUI* neighborLeft = nullptr;
    MazeTileUI* neighborRight = nullptr;
    MazeTileUI* neighborTop = nullptr;
    MazeTileUI* neighborBottom = nullptr;
    GameObject* wallLeft = nullptr;
    GameObject* wallRight = nullptr;
    GameObject* wallTop = nullptr;
    GameObject* wallBottom = nullptr;
    bool visited = false;
    bool isIntersection = false;

    // Destroys this cell's bar on that side, if it still has one there.
    void DestroyWall(WallPosition pos);
    // Clears the link on every side whose bar still stands, then marks dead ends and
    // junctions as intersections (never clears the mark).
    void DetectNeighbours();
};
