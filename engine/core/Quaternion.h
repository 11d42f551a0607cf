#pragma once

#include "engine/core/Vector3.h"

// A rotation. Euler angles are in degrees and applied z first, then x, then y, so that a
// 2D game can speak of the z angle alone while shakes may turn about every axis.
struct Quaternion final {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float w = 1.0F;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleZ(float zDegrees) { return Euler(0.0F, 0.0F, zDegrees); }

    // Angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(const Quaternion& other) const;
    Vector3 operator*(Vector3 point) const;
    bool operator==(const Quaternion&) const = default;
};
