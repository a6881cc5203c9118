#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A rotation. Transforms carry one each; Euler angles in degrees are for reading and writing,
// applied in the order z, x, y (roll, pitch, yaw) as the authored data assumes.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3 &degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3 &axis);
    // The rotation that turns +z to forward with +y as close to up as it can; identity for a zero
    // forward. A forward along up takes another perpendicular for its up.
    static Quaternion LookRotation(const Vector3 &forward, const Vector3 &up = Vector3::Up());
    // Angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;

    Quaternion operator*(const Quaternion &o) const;
    Vector3 operator*(const Vector3 &v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    bool operator==(const Quaternion &o) const = default;

    static float Dot(const Quaternion &a, const Quaternion &b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(const Quaternion &a, const Quaternion &b);
    static Quaternion Slerp(const Quaternion &a, const Quaternion &b, float t);
};

// Rotates v about axis by degrees.
Vector3 RotateAround(const Vector3 &v, const Vector3 &axis, float degrees);

} // namespace engine
