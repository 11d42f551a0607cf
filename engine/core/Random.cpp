/*
 * Serves random draws from one std::mt19937 in the engine state. The two Range methods take the
 * front of their scripted queue first and turn to the generator only when that queue is empty, so
 * a scripted draw leaves the seeded sequence where it was. Whole and fractional draws share that
 * sequence, so the order of calls decides what a seed yields.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>
#include <random>

namespace {
struct RandomState {
    std::mt19937 generator{5489U};
    // Kept beside the generator, which cannot report its seed; both start at the same number.
    std::uint32_t seed = 5489U;
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
};
EngineState<RandomState> randomState;
}  // namespace

void Random::Seed(std::uint32_t newSeed) {
    randomState->seed = newSeed;
    randomState->generator.seed(newSeed);
}

std::uint32_t Random::SeedFromEntropy() {
    std::random_device device;
    Seed(device());
    return randomState->seed;
}

std::uint32_t Random::CurrentSeed() { return randomState->seed; }

// bound must be at least 1, as it divides. Draws past the last full block of bound values are
// thrown away: for 10, limit is 4294967289, which leaves 4294967290 draws, 429496729 for each
// result.
std::uint32_t Random::NextBelow(std::uint32_t bound) {
    // Rejection sampling keeps every value equally likely; the modulo alone would not.
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() -
                                (std::numeric_limits<std::uint32_t>::max() % bound + 1) % bound;
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(randomState->generator());
    } while (draw > limit);
    return draw % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (!randomState->scriptedInts.empty()) {
        const int value = randomState->scriptedInts.front();
        randomState->scriptedInts.pop_front();
        // An empty range still uses up a scripted value, though it takes nothing from the
        // generator.
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits since the span may exceed int: -2000000000 to 2000000000 gives
    // 4000000000, which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextBelow(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!randomState->scriptedFloats.empty()) {
        const float value = randomState->scriptedFloats.front();
        randomState->scriptedFloats.pop_front();
        // std::clamp needs the lower bound first, so reversed bounds are put in order.
        return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
    }
    return UnscriptedRange(minInclusive, maxInclusive);
}

float Random::UnscriptedRange(float minInclusive, float maxInclusive) {
    // Dividing by the largest draw (not one more) makes both ends reachable.
    const double unit =
        static_cast<double>(randomState->generator()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

float Random::Value() { return Range(0.0F, 1.0F); }

void Random::ScriptNextInts(std::deque<int> values) { randomState->scriptedInts = std::move(values); }

void Random::ScriptNextFloats(std::deque<float> values) { randomState->scriptedFloats = std::move(values); }

void Random::ClearScript() {
    randomState->scriptedInts.clear();
    randomState->scriptedFloats.clear();
}
