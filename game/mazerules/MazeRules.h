#pragma once

#include "engine/core/Vector3.h"
#include "game/mazerules/GridCell.h"

// The rules of a maze level that the game, its generators and its level tools share: the
// grid's limits, the pig's pace, and how a piece moves from cell to cell.
namespace MazeRules {
// Cells on each side of a maze; the largest is enough for any screen and stops a wrong
// setting from asking for gigabytes.
inline constexpr int kMinimumSize = 2;
inline constexpr int kMaximumSize = 256;

// Seconds of game time from a level's start until the pig stands on its start cell.
inline constexpr float kSpawnDelay = 1.5F;
// Cells per second of the pig's travel.
inline constexpr float kTravelSpeed = 5.0F;
// The reach of the probes by which the pig and the enemies find the next cell: past the
// neighbour's border, short of the cell beyond.
inline constexpr float kProbeLength = 2.0F;

// The order in which sides are probed, listed and tried at a corner.
inline constexpr WallPosition kSides[] = {WallPosition::Top, WallPosition::Bottom, WallPosition::Left,
                                          WallPosition::Right};

WallPosition Opposite(WallPosition side);
// The cell beyond the given side, whether or not a wall stands between.
GridCell Neighbour(GridCell cell, WallPosition side);
// The unit world direction of a side.
Vector3 DirectionOf(WallPosition side);
// The side a direction (or a swipe) points to, by its longer axis; a tie counts as vertical.
WallPosition SideOf(Vector3 direction);
// The cell's centre in the world, and the cell whose centre is nearest to a position.
Vector3 PositionOf(GridCell cell);
GridCell CellAt(Vector3 position);

// Where a piece travelling towards `heading` goes on at a corner, the cell it has entered
// having a wall ahead: the first open side, in kSides order, that does not lead straight
// back; `heading` when there is none.
WallPosition TurnAtCorner(OpenSides open, WallPosition heading);
}  // namespace MazeRules
