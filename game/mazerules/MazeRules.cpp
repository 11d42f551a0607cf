/*
 * Converts between sides, directions, cells and world positions, and picks the turn at a corner.
 * DirectionOf defines the geometry that Neighbour builds on, and Opposite and SideOf must agree
 * with it. Nothing here keeps state.
 */
#include "game/mazerules/MazeRules.h"

#include <cmath>

WallPosition MazeRules::Opposite(WallPosition side) {
    switch (side) {
        case WallPosition::Top:
            return WallPosition::Bottom;
        case WallPosition::Bottom:
            return WallPosition::Top;
        case WallPosition::Left:
            return WallPosition::Right;
        case WallPosition::Right:
            break;
    }
    return WallPosition::Left;
}

GridCell MazeRules::Neighbour(GridCell cell, WallPosition side) {
    const Vector3 direction = DirectionOf(side);
    // The casts lose nothing, as each component is -1, 0 or 1.
    return {cell.x + static_cast<int>(direction.x), cell.y + static_cast<int>(direction.y)};
}

Vector3 MazeRules::DirectionOf(WallPosition side) {
    switch (side) {
        case WallPosition::Top:
            return {0, 1, 0};
        case WallPosition::Bottom:
            return {0, -1, 0};
        case WallPosition::Left:
            return {-1, 0, 0};
        case WallPosition::Right:
            break;
    }
    return {1, 0, 0};
}

// (1, 1) is a tie and gives Top; a zero direction gives Bottom.
WallPosition MazeRules::SideOf(Vector3 direction) {
    if (std::fabs(direction.x) > std::fabs(direction.y))
        return direction.x > 0 ? WallPosition::Right : WallPosition::Left;
    return direction.y > 0 ? WallPosition::Top : WallPosition::Bottom;
}

Vector3 MazeRules::PositionOf(GridCell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0F};
}

// Halves round away from zero, so 2.5 becomes 3.
GridCell MazeRules::CellAt(Vector3 position) {
    return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y))};
}

// Heading Right with Left and Bottom open gives Bottom, as Left leads back. With only Left open,
// the result is still Right.
WallPosition MazeRules::TurnAtCorner(OpenSides open, WallPosition heading) {
    for (const WallPosition side : kSides) {
        if (side != Opposite(heading) && open.Has(side)) return side;
    }
    return heading;
}
