/*
 * Provides 3D float arithmetic as small value operations: operators return new vectors and the
 * compound ones change the vector in place. Lengths, products and interpolation build on the same
 * three components.
 */
#pragma once

#include <cmath>

namespace engine {

// A 3D vector of single-precision floats, used for positions, directions and scales.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out and is then 0, so {x, y} also builds a Vector3.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr Vector3 operator+(const Vector3 &o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3 &o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 &operator+=(const Vector3 &o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3 &operator-=(const Vector3 &o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3 &operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison by component, without tolerance; computed values that may differ by
    // rounding need Approximately.
    constexpr bool operator==(const Vector3 &o) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Cheaper than Magnitude for comparisons: (3, 4, 0) gives 25 where Magnitude gives 5, so
    // limits must be squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;

    static constexpr float Dot(const Vector3 &a, const Vector3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: Cross(Right, Up) is Forward, Cross(Up, Right) is
    // Back. Parallel vectors give zero.
    static constexpr Vector3 Cross(const Vector3 &a, const Vector3 &b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component, unlike Dot, which sums the products into one number.
    static constexpr Vector3 Scale(const Vector3 &a, const Vector3 &b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3 &a, const Vector3 &b) { return (a - b).Magnitude(); }
    // Lerp clamps t to [0, 1]; LerpUnclamped does not.
    static Vector3 Lerp(const Vector3 &a, const Vector3 &b, float t);
    // At t = 0 this is a; t = 1 can miss b by rounding, because b is rebuilt as a + (b - a).
    // Values beyond 0 to 1 extrapolate.
    static constexpr Vector3 LerpUnclamped(const Vector3 &a, const Vector3 &b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3 &current, const Vector3 &target, float maxDelta);
    // Unsigned angle in degrees, 0 to 180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3 &from, const Vector3 &to);
    // Approximate equality: the squared distance is below 1e-10, as the game's comparisons expect.
    static bool Approximately(const Vector3 &a, const Vector3 &b);
};

constexpr Vector3 operator*(float s, const Vector3 &v) { return v * s; }

}  // namespace engine
