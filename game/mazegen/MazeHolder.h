#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

class GameObject;

// The record of a maze level, on the level's root object. Cells stand one unit apart, the
// cell of column c and row r at (c, r).
class MazeHolder final : public Behaviour {
public:
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    // Scales the camera's view only; the cells do not move with it.
    float CellWidth = 1.0F;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    // Every cell, column-major (row + column × rows).
    std::vector<GameObject*> allTiles;
};
