#pragma once

// How a tween's progress (0 to 1 in time) maps to the part of the way covered.
enum class eEase {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_OUT_QUART,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

// The easing a tween gets unless it is given another.
constexpr eEase kDefaultEase = eEase::OUT_QUAD;

// Each maps 0 to 0 and 1 to 1.
namespace Easing {
float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
float Evaluate(eEase ease, float t);
}  // namespace Easing
