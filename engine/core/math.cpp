/*
 * Implements the vector, rotation and colour operations behind the engine's math types. Angles are
 * passed and returned in degrees, and Euler and AngleAxis turn them into half-angle sines and
 * cosines to build quaternions. Directions go through Normalized, whose zero result for very short
 * vectors is what LookRotation tests and RotateAround relies on. Nothing here keeps state or
 * reports an error: degenerate input falls back to zero, identity or the target.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/mathf.h"

namespace engine {

Vector3 Vector3::Normalized() const {
    float m = Magnitude();
    // Below this length the direction is mostly rounding noise, so the result is zero instead of a
    // blown-up vector.
    return m > 1e-5f ? *this / m : Zero();
}

Vector3 Vector3::Lerp(const Vector3 &a, const Vector3 &b, float t) {
    return LerpUnclamped(a, b, mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3 &current, const Vector3 &target, float maxDelta) {
    Vector3 d = target - current;
    float sq = d.SqrMagnitude();
    // Equal points are tested apart from the range so that a negative maxDelta cannot lead to a
    // division by zero below. Otherwise a negative maxDelta moves away from the target. At
    // distance 5, maxDelta 2 takes a step of length 2, while maxDelta 6 returns the target itself
    // without overshoot.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta))
        return target;
    float dist = std::sqrt(sq);
    return current + d / dist * maxDelta;
}

float Vector3::Angle(const Vector3 &from, const Vector3 &to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN.
    float c = mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * mathf::Rad2Deg;
}

bool Vector3::Approximately(const Vector3 &a, const Vector3 &b) {
    // The limit applies to the squared distance, so points less than 1e-5 apart count as equal.
    return (a - b).SqrMagnitude() < 1e-10f;
}

Vector2 Vector2::Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
}

Vector2 Vector2::Lerp(const Vector2 &a, const Vector2 &b, float t) {
    return LerpUnclamped(a, b, mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2 &current, const Vector2 &target, float maxDelta) {
    Vector2 d = target - current;
    float sq = d.SqrMagnitude();
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta))
        return target;
    return current + d / std::sqrt(sq) * maxDelta;
}

float Vector2::Angle(const Vector2 &from, const Vector2 &to) {
    return Vector3::Angle(from.ToVector3(), to.ToVector3());
}

// EulerAngles inverts exactly this multiplication order, so the two must change together.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * mathf::Deg2Rad * 0.5f;
    float hy = yDeg * mathf::Deg2Rad * 0.5f;
    float hz = zDeg * mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    // Applied z first, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3 &axis) {
    Vector3 n = axis.Normalized();
    float h = degrees * mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(const Vector3 &forward, const Vector3 &up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
        return Identity();
    // Gram-Schmidt: up without its share along forward, or another axis when they are parallel.
    Vector3 u = up - f * Vector3::Dot(up, f);
    // 1e-10 is the square of the length limit in Normalized; a shorter u would normalize to zero
    // and leave the matrix without usable axes.
    if (u.SqrMagnitude() < 1e-10f) {
        // The test on f.z picks an axis well away from f, so the remainder cannot vanish a second
        // time.
        Vector3 other = std::fabs(f.z) < 0.9f ? Vector3::Forward() : Vector3::Right();
        u = other - f * Vector3::Dot(other, f);
    }
    u = u.Normalized();
    Vector3 r = Vector3::Cross(u, f);
    // The matrix with columns r, u, f as a quaternion.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch derives s from a large diagonal combination, which keeps the divisor away from
    // zero. Unrotated axes give trace 3, s = 4 and w = 1; a half turn about y gives trace -1,
    // takes the u.y branch and yields y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

namespace {

float WrapDegrees(float d) {
    // fmod keeps the sign, so -450 becomes -90 and then 270.
    d = std::fmod(d, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    // fmod can leave a value that rounds to exactly 360.
    return d >= 360.0f ? 0.0f : d;
}

} // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler() for the y * x * z order.
    float sinX = 2.0f * (w * x - y * z);
    sinX = mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about a quarter degree of straight up or down, y and z turn about the same axis. Only
    // their combination is recoverable, so z is set to 0 and y takes the whole turn.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * -mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * mathf::Rad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

// The right operand acts first when the product rotates a vector, which is why Euler writes z
// last.
Quaternion Quaternion::operator*(const Quaternion &o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Needs a unit quaternion; any other length would distort the vector as well as rotate it.
Vector3 Quaternion::operator*(const Vector3 &v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q(x, y, z);
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f)
        return Identity();
    return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(const Quaternion &a, const Quaternion &b) {
    // q and -q are the same rotation, hence the absolute value; the minimum keeps acos in its
    // domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion &a, const Quaternion &b0, float t) {
    t = mathf::Clamp01(t);
    Quaternion b = b0;
    float cosTheta = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Nearly equal rotations make sin(theta) too small to divide by, so they are blended linearly
    // and brought back to unit length.
    if (cosTheta > 0.9995f) {
        Quaternion r(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
        return r.Normalized();
    }
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// A zero axis leaves v unchanged, because the quaternion then has no vector part.
Vector3 RotateAround(const Vector3 &v, const Vector3 &axis, float degrees) {
    return Quaternion::AngleAxis(degrees, axis) * v;
}

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color Color::Lerp(const Color &a, const Color &b, float t) {
    t = mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint8_t Color::ToByte(float channel) {
    // Adding a half makes the truncating cast round to nearest: 0.5 gives 128, and 1 gives 255.5,
    // which still fits as 255.
    float v = mathf::Clamp01(channel) * 255.0f + 0.5f;
    return static_cast<uint8_t>(v);
}

} // namespace engine
