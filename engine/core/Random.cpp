/*
 * Serves random draws from one shared generator, unless scripted values are queued, which are used
 * up first and leave the generator untouched. Whole and fractional draws have separate queues but
 * share the generator, so the order of all draws decides what a seed produces.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <limits>

std::mt19937 Random::generator{5489U};
// Must match the generator's starting value, so that CurrentSeed is right before any call to Seed.
std::uint32_t Random::seed = 5489U;
std::deque<int> Random::scriptedInts;
std::deque<float> Random::scriptedFloats;

void Random::Seed(std::uint32_t newSeed) {
    seed = newSeed;
    generator.seed(newSeed);
}

std::uint32_t Random::SeedFromEntropy() {
    std::random_device device;
    Seed(device());
    return seed;
}

std::uint32_t Random::CurrentSeed() { return seed; }

// The bound must not be 0; Range returns early for empty ranges. For bound 10 the limit is
// 4294967289, so the 4294967290 accepted draws split evenly into ten remainders and the top six
// are drawn again.
std::uint32_t Random::NextBelow(std::uint32_t bound) {
    // Rejection sampling keeps every value equally likely; the modulo alone would not.
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() -
                                (std::numeric_limits<std::uint32_t>::max() % bound + 1) % bound;
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(generator());
    } while (draw > limit);
    return draw % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (!scriptedInts.empty()) {
        const int value = scriptedInts.front();
        scriptedInts.pop_front();
        // The scripted value is already used up here, even though an empty range ignores it.
        if (maxExclusive <= minInclusive) return minInclusive;
        // A scripted 9 for Range(0, 4) gives 3.
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the difference can exceed an int: the full int range spans
    // 4294967295, which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextBelow(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!scriptedFloats.empty()) {
        const float value = scriptedFloats.front();
        scriptedFloats.pop_front();
        // The bounds may come in either order, but clamp needs the lower one first.
        return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
    }
    // Dividing by the largest draw (not one more) makes both ends reachable.
    const double unit = static_cast<double>(generator()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

float Random::Value() { return Range(0.0F, 1.0F); }

void Random::ScriptNextInts(std::deque<int> values) { scriptedInts = std::move(values); }

void Random::ScriptNextFloats(std::deque<float> values) { scriptedFloats = std::move(values); }

void Random::ClearScript() {
    scriptedInts.clear();
    scriptedFloats.clear();
}
