/*
 * Three-component float vector with the same by-value arithmetic as Vector2, which converts to it
 * implicitly. Transform uses it for positions, scales and Euler angles, so flat 2D values can be
 * passed straight in, and XY leads back by dropping z.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>

struct Vector3 final {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0F) : x(xValue), y(yValue), z(zValue) {}
    // z keeps its member initializer of 0. The conversion is implicit, so a Vector2 is accepted
    // wherever a Vector3 is expected.
    constexpr Vector3(Vector2 flat) : x(flat.x), y(flat.y) {}  // NOLINT: a 2D point is a 3D point on z = 0

    static constexpr Vector3 Zero() { return {0.0F, 0.0F, 0.0F}; }
    static constexpr Vector3 One() { return {1.0F, 1.0F, 1.0F}; }

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    // Exact on all three axes: two points that look the same in 2D differ if their z differs.
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Multiplies axis by axis, so (2, 3, 1) and (4, 5, 6) give (8, 15, 6).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 offset = target - current;
        const float distance = offset.Length();
        // z counts towards the distance: from the origin to (0, 3, 4) is 5, so a maxDistance of
        // 2.5 stops halfway, at (0, 1.5, 2). Within reach the exact target is returned, with no
        // rounding left over.
        if (distance <= maxDistance || distance < 1e-9F) return target;
        return current + offset / distance * maxDistance;
    }
};
