#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

class GameObject;

// One cell of a thin-wall maze. Travelling pieces stop on intersections (dead ends and
// junctions); the pig's trail keeps its mark for the cell here.
class MazeTileThinMaze final : public Behaviour {
public:
    bool isIntersection = false;
    // The trail mark laid when the pig first entered the cell, while hasTrail holds.
    GameObject* trail = nullptr;
    bool hasTrail = false;
    // The pig's travel direction when the mark was laid.
    Vector3 trailDirection;

    // Destroys the mark, if any, so that the next entry lays a new one.
    void RemoveTrail();
};
