#include "game/mazegen/MazeTileThinMaze.h"

#include "engine/core/GameObject.h"
#include "game/mazegen/MazeGridBuilder.h"
#include "game/mazegen/ThinWallBorder.h"

void MazeTileThinMaze::RemoveTrail() {
    if (trail != nullptr) GameObject::Destroy(*trail);
    trail = nullptr;
    hasTrail = false;
}

void MazeTileThinMaze::DestroyWall(WallPosition pos) { DestroyWallOnSide(*this, pos); }

void MazeTileThinMaze::DetectNeighbours() {
    // The engine's ray casts pass over the colliders they start in: the cell's own, and a
    // goal or enemy standing on it.
    MazeGridBuilder<MazeTileThinMaze>::ProbeNeighbours(*this);
    if (MazeGridBuilder<MazeTileThinMaze>::LinkedSides(*this).IsIntersection()) isIntersection = true;
}
