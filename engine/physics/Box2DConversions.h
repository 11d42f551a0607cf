#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <cmath>

class Collider2D;

// Conversions between the engine's types and Box2D's (one world unit is one metre).
inline b2Vec2 ToB2(Vector2 value) { return {value.x, value.y}; }
inline Vector2 ToVector2(const b2Vec2& value) { return {value.x, value.y}; }

// The turn of a rotation about the screen axis, in radians: the direction its x axis
// points to in the plane, so that tilts about other axes (shakes) do not count.
inline float PlanarAngle(const Quaternion& rotation) {
    const Vector3 xAxis = rotation * Vector3(1.0F, 0.0F, 0.0F);
    return std::atan2(xAxis.y, xAxis.x);
}

// The collider a fixture was made for. Box2D 2.4 keeps user data as an integer, so the
// pointer stored there when the fixture was made is read back by this one cast.
inline Collider2D* ColliderOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the integer is a pointer the engine stored.
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Probe bodies carry their Rigidbody2D in their user data; ordinary bodies carry nothing.
inline bool IsProbeFixture(b2Fixture& fixture) { return fixture.GetBody()->GetUserData().pointer != 0; }
