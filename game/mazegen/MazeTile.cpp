#include "game/mazegen/MazeTile.h"

#include "engine/core/GameObject.h"
#include "game/mazegen/MazeGridBuilder.h"
#include "game/mazegen/WallTile.h"

namespace {
// Grid positions are whole numbers; this only absorbs rounding.
constexpr float samePositionDistance = 0.00001F;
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
    MazeGridBuilder<MazeTile>::ProbeNeighbours(*this);
    const bool vertical = neighborTop != nullptr || neighborBottom != nullptr;
    const bool horizontal = neighborLeft != nullptr || neighborRight != nullptr;
    // Unlike a thin-wall cell, a block maze's piece also stops at every corner.
    if ((vertical && horizontal) || MazeGridBuilder<MazeTile>::LinkedSides(*this).Count() == 1)
        isIntersection = true;
}
