/*
 * Stateless easing formulas, with Evaluate choosing one by its enum value. The Out forms mirror
 * the In forms through 1 - f(1 - t), and the InOut forms join a half-size copy of each at t = 0.5.
 * Input is not clamped in general, so callers should keep t within 0 to 1.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

float Easing::Linear(float t) { return t; }
float Easing::InSine(float t) { return 1.0F - std::cos(t * kPi * 0.5F); }
float Easing::OutSine(float t) { return std::sin(t * kPi * 0.5F); }
float Easing::InOutSine(float t) { return -(std::cos(kPi * t) - 1.0F) * 0.5F; }
float Easing::InQuad(float t) { return t * t; }
// At t = 0.25 this gives 1 - 0.75 * 0.75 = 0.4375, well ahead of linear.
float Easing::OutQuad(float t) { return 1.0F - (1.0F - t) * (1.0F - t); }
float Easing::InOutQuad(float t) {
    // Both halves meet at 0.5: 2 * 0.25 on the left, 1 - 1 * 0.5 on the right. At t = 0.75 the
    // result is 1 - 0.25 * 0.5 = 0.875.
    return t < 0.5F ? 2.0F * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 2.0F) * 0.5F;
}
float Easing::InCubic(float t) { return t * t * t; }
float Easing::OutCubic(float t) { return 1.0F - std::pow(1.0F - t, 3.0F); }
float Easing::InOutCubic(float t) {
    // The factor 4 brings the first half to 4 * 0.125 = 0.5 at the middle; the quartic needs 8 for
    // the same reason.
    return t < 0.5F ? 4.0F * t * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 3.0F) * 0.5F;
}
float Easing::InQuart(float t) { return t * t * t * t; }
float Easing::OutQuart(float t) { return 1.0F - std::pow(1.0F - t, 4.0F); }
float Easing::InOutQuart(float t) {
    return t < 0.5F ? 8.0F * t * t * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 4.0F) * 0.5F;
}
// The exponential curves are pinned at the ends, where the formula only approaches them.
float Easing::InExpo(float t) { return t <= 0.0F ? 0.0F : std::pow(2.0F, 10.0F * t - 10.0F); }
// Without the pin, t = 1 would give 1 - 1/1024, just short of the target.
float Easing::OutExpo(float t) { return t >= 1.0F ? 1.0F : 1.0F - std::pow(2.0F, -10.0F * t); }
float Easing::InOutExpo(float t) {
    if (t <= 0.0F) return 0.0F;
    if (t >= 1.0F) return 1.0F;
    return t < 0.5F ? std::pow(2.0F, 20.0F * t - 10.0F) * 0.5F
                    : (2.0F - std::pow(2.0F, -20.0F * t + 10.0F)) * 0.5F;
}
// Four parabolas of the same steepness, each shifted to its own low point. As n equals d * d, the
// first reaches exactly 1 at t = 1 / d, about 0.364, where the next takes over.
float Easing::OutBounce(float t) {
    constexpr float n = 7.5625F;
    constexpr float d = 2.75F;
    if (t < 1.0F / d) return n * t * t;
    if (t < 2.0F / d) {
        // Centres the arc on its low point of 0.75. At its edges t is 0.5 / d away, adding 0.25,
        // so it meets its neighbours at 1; the later arcs add 0.0625 and 0.015625 likewise.
        t -= 1.5F / d;
        return n * t * t + 0.75F;
    }
    if (t < 2.5F / d) {
        t -= 2.25F / d;
        return n * t * t + 0.9375F;
    }
    t -= 2.625F / d;
    return n * t * t + 0.984375F;
}
float Easing::InBounce(float t) { return 1.0F - OutBounce(1.0F - t); }
float Easing::InOutBounce(float t) {
    // The first half is InBounce at double speed and half height, the second is OutBounce treated
    // the same and raised by 0.5.
    return t < 0.5F ? (1.0F - OutBounce(1.0F - 2.0F * t)) * 0.5F : (1.0F + OutBounce(2.0F * t - 1.0F)) * 0.5F;
}

float Easing::Evaluate(eEase ease, float t) {
    switch (ease) {
        case eEase::LINEAR:
            return Linear(t);
        case eEase::IN_SINE:
            return InSine(t);
        case eEase::OUT_SINE:
            return OutSine(t);
        case eEase::IN_OUT_SINE:
            return InOutSine(t);
        case eEase::IN_QUAD:
            return InQuad(t);
        case eEase::OUT_QUAD:
            return OutQuad(t);
        case eEase::IN_OUT_QUAD:
            return InOutQuad(t);
        case eEase::IN_CUBIC:
            return InCubic(t);
        case eEase::OUT_CUBIC:
            return OutCubic(t);
        case eEase::IN_OUT_CUBIC:
            return InOutCubic(t);
        case eEase::IN_QUART:
            return InQuart(t);
        case eEase::OUT_QUART:
            return OutQuart(t);
        case eEase::IN_OUT_QUART:
            return InOutQuart(t);
        case eEase::IN_EXPO:
            return InExpo(t);
        case eEase::OUT_EXPO:
            return OutExpo(t);
        case eEase::IN_OUT_EXPO:
            return InOutExpo(t);
        case eEase::IN_BOUNCE:
            return InBounce(t);
        case eEase::OUT_BOUNCE:
            return OutBounce(t);
        case eEase::IN_OUT_BOUNCE:
            return InOutBounce(t);
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}
