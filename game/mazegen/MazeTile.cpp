/*
 * A tile serves two phases. During carving it gives up the wall block at a given position, and
 * afterwards it probes its four sides and rewrites its links from what stands there. The rewritten
 * links then decide whether a moving piece stops on it.
 */
#include "game/mazegen/MazeTile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/mazegen/WallTile.h"

namespace {
// Grid positions are whole numbers; this only absorbs rounding.
constexpr float samePositionDistance = 0.00001F;

// Pairs a probe direction with the two fields it fills, so one loop can serve all four sides.
struct ProbedSide final {
    Vector2 direction;
    MazeTile* MazeTile::*neighbour;
    WallTile* MazeTile::*wall;
};

constexpr ProbedSide probedSides[] = {
    {Vector2::Up(), &MazeTile::neighborTop, &MazeTile::wallTop},
    {Vector2::Down(), &MazeTile::neighborBottom, &MazeTile::wallBottom},
    {Vector2::Left(), &MazeTile::neighborLeft, &MazeTile::wallLeft},
    {Vector2::Right(), &MazeTile::neighborRight, &MazeTile::wallRight},
};
}  // namespace

void MazeTile::DestroyWall(Vector2 pos) {
    for (WallTile* MazeTile::*side :
         {&MazeTile::wallLeft, &MazeTile::wallRight, &MazeTile::wallTop, &MazeTile::wallBottom}) {
        WallTile* wall = this->*side;
        if (wall == nullptr || Vector2::Distance(wall->position, pos) >= samePositionDistance) continue;
        // The second cell of a pair finds the block already floor; it only forgets it.
        wall->ConvertToMazeTile();
        // Cleared after the conversion, so a later call for this position finds nothing to open.
        this->*side = nullptr;
        return;
    }
}

void MazeTile::DetectNeighbours() {
    const Vector2 origin = transform().position().XY();
    for (const ProbedSide& side : probedSides) {
        const RaycastHit2D hit = Physics2D::Raycast(origin, side.direction, probeLength);
        // A side where nothing is hit keeps the links it had.
        if (!hit) continue;
        GameObject& other = hit.gameObject();
        if (other.CompareTag("GroundTile")) {
            this->*side.neighbour = other.GetComponent<MazeTile>();
            // A hit fills one link and clears the other. This also drops carving links to cells
            // behind a standing wall, which would otherwise count as open sides below.
            this->*side.wall = nullptr;
        } else {
            this->*side.wall = other.GetComponent<WallTile>();
            this->*side.neighbour = nullptr;
        }
    }
    const bool vertical = neighborTop != nullptr || neighborBottom != nullptr;
    const bool horizontal = neighborLeft != nullptr || neighborRight != nullptr;
    const int count = (neighborTop != nullptr) + (neighborBottom != nullptr) + (neighborLeft != nullptr) +
                      (neighborRight != nullptr);
    // Left and right alone make a straight corridor and do not count; top and left make a corner,
    // a single side a dead end. A tile with no open side is not marked.
    if ((vertical && horizontal) || count == 1) isIntersection = true;
}
