#pragma once

#include "game/mazerules/GridCell.h"

// The rules of a maze level that the game, its generators and its level tools share.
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

// The cell beyond the given side, whether or not a wall stands between.
GridCell Neighbour(GridCell cell, WallPosition side);
}  // namespace MazeRules
