#pragma once

// The sides of a maze cell. Top is the side towards the next row up (+y).
enum class WallPosition { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// A cell of the grid by column (x) and row (y). The maze game places cells one unit apart,
// so this is also the cell's world position.
struct GridCell final {
    int x = 0;
    int y = 0;

    bool operator==(const GridCell&) const = default;
};
