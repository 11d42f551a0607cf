#pragma once

#include <cstddef>

// The place of a grid square in a column-major array of a grid with `rows` rows:
// row + column × rows, as the generators and the level record keep their cells.
inline std::size_t ColumnMajorIndex(int column, int row, int rows) {
    return static_cast<std::size_t>(row) + static_cast<std::size_t>(column) * static_cast<std::size_t>(rows);
}

inline std::size_t GridSquareCount(int columns, int rows) {
    return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}
