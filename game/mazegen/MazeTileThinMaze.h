#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/mazegen/ThinWallCarver.h"

class GameObject;

// One cell of a thin-wall maze. Travelling pieces stop on intersections (dead ends and
// junctions); the pig's trail keeps its mark for the cell here.
class MazeTileThinMaze final : public Behaviour {
public:
    // Reaches the border to the next cell at any spacing below 20 units.
    static constexpr float probeLength = 10.0F;

    // The cell's centre as the generator placed it.
    Vector2 position;
    // The grid neighbour while carving; after detection the neighbour reachable without
    // crossing a wall.
    MazeTileThinMaze* neighborLeft = nullptr;
    MazeTileThinMaze* neighborRight = nullptr;
    MazeTileThinMaze* neighborTop = nullptr;
    MazeTileThinMaze* neighborBottom = nullptr;
    // The trail mark laid when the pig first entered the cell, while hasTrail holds.
    GameObject* trail = nullptr;
    bool hasTrail = false;
    // The pig's travel direction when the mark was laid.
    Vector3 trailDirection;
    // The wall bar on each side, if any.
    GameObject* wallLeft = nullptr;
    GameObject* wallRight = nullptr;
    GameObject* wallTop = nullptr;
    GameObject* wallBottom = nullptr;
    bool visited = false;
    bool isIntersection = false;

    // Destroys the mark, if any, so that the next entry lays a new one.
    void RemoveTrail();
    // Destroys this cell's bar on that side, if it has one there.
    void DestroyWall(WallPosition pos);
    // Probes up, down, left and right from the cell's centre: a cell met first becomes the
    // neighbour on that side, anything else the wall; then marks dead ends and junctions as
    // intersections (never clears the mark).
    void DetectNeighbours();
};
