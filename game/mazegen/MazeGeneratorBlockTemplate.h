#pragma once

#include "engine/core/GameObject.h"

// The blocks of a block-wall maze, one unit square: a wall block that can become floor and
// a floor cell.
namespace MazeGeneratorBlockTemplate {
GameObject& BuildWall(GameObject* parent);
GameObject& BuildGround(GameObject* parent);
}  // namespace MazeGeneratorBlockTemplate
