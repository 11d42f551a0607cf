#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

// The pieces of a thin-wall maze built by the generator, sized to its cell spacing.
namespace MazeGeneratorThinWallsTemplate {
// A cell: floor picture, a trigger box over the whole cell, the tag "GroundTile" and a
// MazeTileThinMaze. Covering the whole cell puts its edge behind any bar on its border, so
// that a probe from the next cell meets the bar first.
Template Cell(Vector2 size);
// An upright wall bar spanning a border of the given length, with a box collider.
Template Bar(float length);
}  // namespace MazeGeneratorThinWallsTemplate
