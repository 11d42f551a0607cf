/*
 * Builds rotations from angles, combines them, turns points with them and reads the angles back.
 * The formulas take unit quaternions, and EulerAngles depends on the turn order used in Euler, so
 * the two must change together.
 */
#include "engine/core/Quaternion.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0F;

Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    // A quaternion holds half the angle: 90 degrees about z gives z = w = sin 45° = 0.7071.
    const float half = degrees * kDegreesToRadians * 0.5F;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

float Wrap360(float degrees) {
    // The remainder keeps its sign, so -90 stays -90 and becomes 270 below. Rounding noise such as
    // -0.0001 would become 359.9999, which the last test turns into 0.
    float wrapped = std::fmod(degrees, 360.0F);
    if (wrapped < 0.0F) wrapped += 360.0F;
    if (wrapped >= 359.9995F) wrapped = 0.0F;
    return wrapped;
}
}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The rightmost factor acts on a point first, hence z, then x, then y.
    return AxisAngle(0, 1, 0, yDegrees) * AxisAngle(1, 0, 0, xDegrees) * AxisAngle(0, 0, 1, zDegrees);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 p) const {
    // With t as twice the cross product of (x, y, z) and p, the result is p + w * t + (x, y, z)
    // cross t, which saves two full quaternion products.
    const float tx = 2.0F * (y * p.z - z * p.y);
    const float ty = 2.0F * (z * p.x - x * p.z);
    const float tz = 2.0F * (x * p.y - y * p.x);
    return {p.x + w * tx + (y * tz - z * ty), p.y + w * ty + (z * tx - x * tz),
            p.z + w * tz + (x * ty - y * tx)};
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const float sinX = 2.0F * (w * x - y * z);
    float angleX = 0.0F;
    float angleY = 0.0F;
    float angleZ = 0.0F;
    // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told apart, so
    // z stays 0 and y takes the whole turn. This branch also catches values rounded past 1, for
    // which asin has no result.
    if (std::fabs(sinX) >= 0.99999F) {
        angleX = std::copysign(90.0F, sinX);
        angleY = std::atan2(-2.0F * (x * z - w * y), 1.0F - 2.0F * (y * y + z * z)) / kDegreesToRadians;
    } else {
        angleX = std::asin(sinX) / kDegreesToRadians;
        angleY = std::atan2(2.0F * (x * z + w * y), 1.0F - 2.0F * (x * x + y * y)) / kDegreesToRadians;
        angleZ = std::atan2(2.0F * (x * y + w * z), 1.0F - 2.0F * (x * x + z * z)) / kDegreesToRadians;
    }
    return {Wrap360(angleX), Wrap360(angleY), Wrap360(angleZ)};
}
