#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

// The interface elements of a canvas maze, sized in canvas units. Both keep the default
// centred anchors, so that the place the generator gives them stays put in any holder.
namespace MazeGeneratorUITemplate {
// A cell: a floor image of the given size and a MazeTileUI.
Template Cell(Vector2 size);
// An upright bar spanning a border of the given length.
Template Bar(float length);
}  // namespace MazeGeneratorUITemplate
