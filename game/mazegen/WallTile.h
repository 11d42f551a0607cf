#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

#include <string>

// A wall block of a block-wall maze. Carving a passage through it turns it into floor.
class WallTile final : public Behaviour {
public:
    // The block's grid position.
    Vector2 position;
    // The picture the block takes when it becomes floor.
    std::string mazeTileSprite;

    // Makes the block a floor block between two cells: the floor picture, a half-size
    // trigger, a MazeTile at the same position and the tag "GroundTile"; this behaviour
    // leaves the block. A block that is floor already stays as it is.
    void ConvertToMazeTile();
};
