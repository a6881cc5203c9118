/*
 * Provides 2D float arithmetic as small value operations, with conversion to and from Vector3.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector3.h"

namespace engine {

// A 2D vector of single-precision floats: screen, viewport and canvas positions, sizes.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, so it is explicit: a 3D value never turns into a 2D one unnoticed.
    constexpr explicit Vector2(const Vector3 &v) : x(v.x), y(v.y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    constexpr Vector3 ToVector3(float z = 0.0f) const { return {x, y, z}; }

    constexpr Vector2 operator+(const Vector2 &o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2 &o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero is not caught; the components become infinite or NaN as in plain float
    // arithmetic.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 &operator+=(const Vector2 &o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2 &operator-=(const Vector2 &o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison by component: 0.0 equals -0.0, and a vector holding NaN is unequal even to
    // itself.
    constexpr bool operator==(const Vector2 &o) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; the other side must be squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;

    static constexpr float Dot(const Vector2 &a, const Vector2 &b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2 &a, const Vector2 &b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2 &a, const Vector2 &b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(const Vector2 &a, const Vector2 &b, float t);
    // A t outside 0 to 1 runs past the ends: from (0, 0) to (10, 4), t = 1.5 gives (15, 6).
    static constexpr Vector2 LerpUnclamped(const Vector2 &a, const Vector2 &b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2 &current, const Vector2 &target, float maxDelta);
    static float Angle(const Vector2 &from, const Vector2 &to);
};

// Lets the scalar stand on the left as well.
constexpr Vector2 operator*(float s, const Vector2 &v) { return v * s; }

}  // namespace engine
