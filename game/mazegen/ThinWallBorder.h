#pragma once

#include "engine/core/GameObject.h"
#include "game/mazegen/ThinWallCarver.h"

// The field that holds a thin-wall cell's bar on that side.
template <class Cell>
GameObject*& WallOnSide(Cell& cell, WallPosition side) {
    switch (side) {
        case WallPosition::Top:
            return cell.wallTop;
        case WallPosition::Bottom:
            return cell.wallBottom;
        case WallPosition::Left:
            return cell.wallLeft;
        case WallPosition::Right:
            break;
    }
    return cell.wallRight;
}

// Destroys the cell's bar on that side and forgets it; nothing when it holds none there.
template <class Cell>
void DestroyWallOnSide(Cell& cell, WallPosition side) {
    GameObject*& wall = WallOnSide(cell, side);
    if (wall == nullptr) return;
    GameObject::Destroy(*wall);
    wall = nullptr;
}

// Opens the border between two adjacent cells of a thin-wall maze by telling each cell to
// destroy its bar on the side facing the other, found by comparing their positions. Where
// only one of them owns the bar, the other call finds none and does nothing.
template <class Cell>
void OpenThinWallBorder(Cell& current, Cell& next) {
    if (next.position.x == current.position.x) {
        const bool above = next.position.y > current.position.y;
        current.DestroyWall(above ? WallPosition::Top : WallPosition::Bottom);
        next.DestroyWall(above ? WallPosition::Bottom : WallPosition::Top);
    } else if (next.position.y == current.position.y) {
        const bool right = next.position.x > current.position.x;
        current.DestroyWall(right ? WallPosition::Right : WallPosition::Left);
        next.DestroyWall(right ? WallPosition::Left : WallPosition::Right);
    }
}
