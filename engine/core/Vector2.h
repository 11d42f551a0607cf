/*
 * Two-component float vector handled by value: the arithmetic operators return new vectors, while
 * += and -= change the one they are called on. The helpers that need a square root are not
 * constexpr; the others are.
 */
#pragma once

#include <cmath>

struct Vector2 final {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0F, 0.0F}; }
    static constexpr Vector2 One() { return {1.0F, 1.0F}; }
    static constexpr Vector2 Up() { return {0.0F, 1.0F}; }
    static constexpr Vector2 Down() { return {0.0F, -1.0F}; }
    static constexpr Vector2 Left() { return {-1.0F, 0.0F}; }
    static constexpr Vector2 Right() { return {1.0F, 0.0F}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor gives infinity or NaN, which is why Normalized and MoveTowards test the
    // length before they divide.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    // Compares both floats exactly, without a tolerance.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SquaredLength() const { return x * x + y * y; }
    Vector2 Normalized() const {
        const float length = Length();
        // A length of 1e-6 or less has no dependable direction and gives the zero vector, so the
        // result does not always have length 1.
        return length > 1e-6F ? *this / length : Zero();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t is not clamped: between 0 and 10, t = 1.5 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Moves from current towards target by at most maxDistance, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
        const Vector2 offset = target - current;
        const float distance = offset.Length();
        // Returning the target itself makes arrival exact, so callers can compare with ==. From
        // (0, 0) to (3, 4) the distance is 5: a maxDistance of 2 gives (1.2, 1.6), and 5 or more
        // gives (3, 4).
        if (distance <= maxDistance || distance < 1e-9F) return target;
        return current + offset / distance * maxDistance;
    }
};
