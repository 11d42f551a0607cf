#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"

#include <box2d/b2_math.h>

#include <cmath>

// Conversions between the engine's types and Box2D's (one world unit is one metre).
inline b2Vec2 ToB2(Vector2 value) { return {value.x, value.y}; }
inline Vector2 ToVector2(const b2Vec2& value) { return {value.x, value.y}; }

// The turn of a rotation about the screen axis, in radians: the direction its x axis
// points to in the plane, so that tilts about other axes (shakes) do not count.
inline float PlanarAngle(const Quaternion& rotation) {
    const Vector3 xAxis = rotation * Vector3(1.0F, 0.0F, 0.0F);
    return std::atan2(xAxis.y, xAxis.x);
}
