/*
 * A plain value type that stores just a corner and a size; the far corner and the centre are
 * computed on each call and cannot go stale.
 */
#pragma once

#include "engine/core/Vector2.h"

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect final {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5F, y + height * 0.5F}; }
    constexpr Vector2 size() const { return {width, height}; }
    // Edges count as inside, so neighbours sharing an edge both contain its points.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};
