#pragma once

#include <cstdint>
#include <deque>

// The one shared random generator of the game. Draws are mapped from std::mt19937 by our
// own code, so a seed gives the same game on every standard library.
class Random final {
public:
    static void Seed(std::uint32_t seed);
    // Seeds from the system's entropy source and returns the seed so it can be logged.
    static std::uint32_t SeedFromEntropy();
    static std::uint32_t CurrentSeed();

    // A whole number from minInclusive up to but not including maxExclusive;
    // minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A fractional number between the two bounds, both included.
    static float Range(float minInclusive, float maxInclusive);
    // The same, never a scripted value: for effects such as shakes, which must not take the
    // draws a test scripted for the game.
    static float UnscriptedRange(float minInclusive, float maxInclusive);
    // A fractional number from 0 to 1, both included.
    static float Value();

    // Test seam: the next whole-number (or fractional) draws return these values in order,
    // clamped into the range asked for.
    static void ScriptNextInts(std::deque<int> values);
    static void ScriptNextFloats(std::deque<float> values);
    static void ClearScript();

private:
    static std::uint32_t NextBelow(std::uint32_t bound);
};
