/*
 * Builds the list of offsets a punch or shake passes through, then reads it back at a given
 * progress. The first and last entries keep their default value and only the ones between are
 * filled in, so each list needs at least two segments.
 */
#include "engine/anim/ShakePath.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0F;

// A duration of 0.25 at 10 a second gives 2.5, rounded to 3; the floor of 2 leaves one moment
// between the ends and keeps the decay's divisor above zero.
int SegmentCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}
}  // namespace

std::vector<Vector3> ShakePath::Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
    const int segments = SegmentCount(duration, vibrato);
    std::vector<Vector3> offsets(static_cast<std::size_t>(segments) + 1);
    // With 4 segments and elasticity 0.5 the factors are 1, -1/3 and 1/3: decay runs 1, 2/3, 1/3
    // and even moments swing back.
    for (int i = 1; i < segments; ++i) {
        const float decay = 1.0F - static_cast<float>(i - 1) / static_cast<float>(segments - 1);
        const bool outwards = i % 2 == 1;
        offsets[static_cast<std::size_t>(i)] = punch * (outwards ? decay : -elasticity * decay);
    }
    return offsets;
}

std::vector<Vector3> ShakePath::Shake(Vector3 strength, float duration, int vibrato, float randomness,
                                      bool fadeOut) {
    const int segments = SegmentCount(duration, vibrato);
    std::vector<Vector3> offsets(static_cast<std::size_t>(segments) + 1);
    float planeAngle = Random::UnscriptedRange(0.0F, 360.0F);
    float depthAngle = Random::UnscriptedRange(0.0F, 360.0F);
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            // Half a turn sends each jolt to the opposite side, give or take the randomness.
            planeAngle += 180.0F + Random::UnscriptedRange(-randomness, randomness);
            depthAngle += 180.0F + Random::UnscriptedRange(-randomness, randomness);
        }
        const float size =
            fadeOut ? 1.0F - static_cast<float>(i - 1) / static_cast<float>(segments - 1) : 1.0F;
        offsets[static_cast<std::size_t>(i)] = {strength.x * size * std::cos(planeAngle * kDegreesToRadians),
                                                strength.y * size * std::sin(planeAngle * kDegreesToRadians),
                                                strength.z * size * std::cos(depthAngle * kDegreesToRadians)};
    }
    return offsets;
}

Vector3 ShakePath::Evaluate(const std::vector<Vector3>& offsets, float t) {
    if (offsets.size() < 2) return {};
    const float position = std::clamp(t, 0.0F, 1.0F) * static_cast<float>(offsets.size() - 1);
    // At t = 1 with 5 offsets the position is 4; capping the index at 3 keeps index + 1 inside the
    // list.
    const auto index = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
    return Vector3::Lerp(offsets[index], offsets[index + 1], position - static_cast<float>(index));
}
