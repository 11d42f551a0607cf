#include "game/mazerules/MazeRules.h"

GridCell MazeRules::Neighbour(GridCell cell, WallPosition side) {
    switch (side) {
        case WallPosition::Top:
            return {cell.x, cell.y + 1};
        case WallPosition::Bottom:
            return {cell.x, cell.y - 1};
        case WallPosition::Left:
            return {cell.x - 1, cell.y};
        case WallPosition::Right:
            break;
    }
    return {cell.x + 1, cell.y};
}
