/*
 * Colour arithmetic that also works at compile time. Nothing here clamps, so results can leave the
 * range from 0 to 1.
 */
#pragma once

#include <cstdint>

// A colour with components from 0 to 1.
struct Color final {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Maps 255 to 1 and 51 to 0.2; without an alpha the colour is opaque.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }
    // From 0.2 to 0.6, t = 0.5 gives 0.4, while t = 2 overshoots to 1.
    static constexpr Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};
