/*
 * Casts a ray towards a side of a position and reports the floor cell it meets, as an object or as
 * a set of open sides.
 */
#include "game/maze/CorridorProbe.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/mazerules/MazeRules.h"

GameObject* CorridorProbe::CellBeyond(Vector3 from, WallPosition side, int layerMask) {
    const RaycastHit2D hit =
        Physics2D::Raycast(from.XY(), MazeRules::DirectionOf(side).XY(), MazeRules::kProbeLength, layerMask);
    // Whatever collider is hit first decides: without the GroundTile tag it closes the side, as
    // does no hit.
    if (!hit || !hit.collider->gameObject().CompareTag("GroundTile")) return nullptr;
    return &hit.collider->gameObject();
}

OpenSides CorridorProbe::Probe(Vector3 from, int layerMask) {
    OpenSides open;
    for (const WallPosition side : MazeRules::kSides) {
        if (CellBeyond(from, side, layerMask) != nullptr) open.Open(side);
    }
    return open;
}
