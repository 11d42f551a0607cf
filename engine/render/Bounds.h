/*
 * An axis-aligned box that starts empty and grows to cover the points given to it, with overlap
 * and containment tests that are false for an empty box.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <algorithm>

// A world-space box in the drawing plane, grown point by point.
struct Bounds final {
    Vector2 min;
    Vector2 max;
    bool empty = true;

    constexpr Vector2 center() const { return (min + max) * 0.5F; }
    constexpr Vector2 size() const { return max - min; }
    constexpr void Encapsulate(Vector2 point) {
        // The first point sets both corners; merging it with their initial values could stretch
        // the box to a place nobody added.
        if (empty) {
            min = max = point;
            empty = false;
            return;
        }
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    constexpr void Expand(float margin) {
        min -= Vector2(margin, margin);
        max += Vector2(margin, margin);
    }
    // Edges count as inside, so boxes that merely touch intersect.
    constexpr bool Intersects(const Bounds& other) const {
        return !empty && !other.empty && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    constexpr bool Contains(Vector2 point) const {
        return !empty && point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};
