#pragma once

#include <bit>
#include <cstdint>

// The sides of a maze cell. Top is the side towards the next row up (+y).
enum class WallPosition { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// A cell of the grid by column (x) and row (y). The maze game places cells one unit apart,
// so this is also the cell's world position.
struct GridCell final {
    int x = 0;
    int y = 0;

    bool operator==(const GridCell&) const = default;
};

// The sides of one cell that no wall closes.
class OpenSides final {
public:
    constexpr OpenSides() = default;
    constexpr OpenSides(bool top, bool bottom, bool left, bool right)
        : bits(static_cast<std::uint8_t>((top ? 1U : 0U) | (bottom ? 2U : 0U) | (left ? 4U : 0U) |
                                         (right ? 8U : 0U))) {}

    constexpr bool Has(WallPosition side) const { return (bits & Bit(side)) != 0; }
    constexpr void Open(WallPosition side) { bits = static_cast<std::uint8_t>(bits | Bit(side)); }
    constexpr int Count() const { return std::popcount(bits); }
    // A dead end or a junction: where a travelling piece stops.
    constexpr bool IsIntersection() const { return Count() == 1 || Count() >= 3; }

private:
    static constexpr std::uint8_t Bit(WallPosition side) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(side));
    }

    std::uint8_t bits = 0;
};
