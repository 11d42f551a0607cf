#pragma once

#include "engine/core/Vector3.h"
#include "game/mazerules/GridCell.h"

class GameObject;

// The probes by which the pig and the enemies find their way through the maze scene: rays
// from where the piece stands that meet the next cell's floor unless a wall, or another
// collider on the layers probed, comes first.
namespace CorridorProbe {
// The cell met first on that side, or null.
GameObject* CellBeyond(Vector3 from, WallPosition side, int layerMask);
// The sides on which a cell is met.
OpenSides Probe(Vector3 from, int layerMask);
}  // namespace CorridorProbe
