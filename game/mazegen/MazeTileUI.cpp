/*
 * Derives a cell's open sides from its remaining wall pointers, with no probing; detection only
 * removes links, so grid neighbours must be linked and borders opened beforehand.
 */
#include "game/mazegen/MazeTileUI.h"

#include "game/mazegen/MazeGridBuilder.h"
#include "game/mazegen/ThinWallBorder.h"

void MazeTileUI::DestroyWall(WallPosition pos) { DestroyWallOnSide(*this, pos); }

void MazeTileUI::DetectNeighbours() {
    if (wallLeft != nullptr) neighborLeft = nullptr;
    if (wallRight != nullptr) neighborRight = nullptr;
    if (wallTop != nullptr) neighborTop = nullptr;
    if (wallBottom != nullptr) neighborBottom = nullptr;
    if (MazeGridBuilder<MazeTileUI>::LinkedSides(*this).IsIntersection()) isIntersection = true;
}
