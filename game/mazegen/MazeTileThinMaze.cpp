/*
 * Works out a cell's surroundings from the colliders in the scene. DetectNeighbours casts a ray to
 * each side and turns the first hit into a link or a wall, guided by a table that pairs each
 * direction with the two fields it fills. Bars taken down by DestroyWall have to be gone from the
 * scene before detection runs, or a ray would still stop at them.
 */
#include "game/mazegen/MazeTileThinMaze.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/mazegen/ThinWallBorder.h"

namespace {
struct ProbedSide final {
    Vector2 direction;
    MazeTileThinMaze* MazeTileThinMaze::*neighbour;
    GameObject* MazeTileThinMaze::*wall;
};

constexpr ProbedSide probedSides[] = {
    {Vector2::Up(), &MazeTileThinMaze::neighborTop, &MazeTileThinMaze::wallTop},
    {Vector2::Down(), &MazeTileThinMaze::neighborBottom, &MazeTileThinMaze::wallBottom},
    {Vector2::Left(), &MazeTileThinMaze::neighborLeft, &MazeTileThinMaze::wallLeft},
    {Vector2::Right(), &MazeTileThinMaze::neighborRight, &MazeTileThinMaze::wallRight},
};
}  // namespace

void MazeTileThinMaze::RemoveTrail() {
    if (trail != nullptr) GameObject::Destroy(*trail);
    trail = nullptr;
    hasTrail = false;
}

void MazeTileThinMaze::DestroyWall(WallPosition pos) { DestroyWallOnSide(*this, pos); }

void MazeTileThinMaze::DetectNeighbours() {
    // The engine's ray casts pass over the colliders they start in: the cell's own, and a
    // goal or enemy standing on it.
    const Vector2 origin = transform().position().XY();
    for (const ProbedSide& side : probedSides) {
        const RaycastHit2D hit = Physics2D::Raycast(origin, side.direction, probeLength);
        // With nothing in reach, both fields keep their earlier values, so a link set during
        // carving survives on that side.
        if (!hit) continue;
        GameObject& other = hit.gameObject();
        if (other.CompareTag("GroundTile")) {
            this->*side.neighbour = other.GetComponent<MazeTileThinMaze>();
            this->*side.wall = nullptr;
        } else {
            this->*side.wall = &other;
            this->*side.neighbour = nullptr;
        }
    }
    const int count = (neighborTop != nullptr) + (neighborBottom != nullptr) + (neighborLeft != nullptr) +
                      (neighborRight != nullptr);
    // Two links mean a corridor or a bend, which a piece passes through; none means a closed cell.
    if (count == 1 || count >= 3) isIntersection = true;
}
