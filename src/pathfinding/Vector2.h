#pragma once

namespace Lattice::PathFinding {

// The two-component twin of Vector3 over x and z. Nothing in the path finder uses it yet.
class Vector2 {
public:
    float x = 0.0f;
    float z = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float z_) : x(x_), z(z_) {}

    static Vector2 Create() { return {}; }
    void Clear() { Init(); }
    void Init() { x = z = 0.0f; }
    void Clone(const Vector2 &other) { *this = other; }

    static float Square(const Vector2 &a, const Vector2 &b);
    static float Distance(const Vector2 &a, const Vector2 &b);
    float Length() const;
    float SquareLength() const;
    static Vector2 Lerp(const Vector2 &from, const Vector2 &to, float t);
    static bool Equal(const Vector2 &a, const Vector2 &b) { return a.x == b.x && a.z == b.z; }
    static bool Equal(const Vector2 *a, const Vector2 *b);
    // The point scaled to length 1; a zero or non-finite point gives zero.
    Vector2 Normal() const;

    friend Vector2 operator+(const Vector2 &a, const Vector2 &b) { return {a.x + b.x, a.z + b.z}; }
    friend Vector2 operator-(const Vector2 &a, const Vector2 &b) { return {a.x - b.x, a.z - b.z}; }
    friend Vector2 operator*(const Vector2 &a, float s) { return {a.x * s, a.z * s}; }
    friend Vector2 operator*(float s, const Vector2 &a) { return a * s; }
    friend bool operator==(const Vector2 &a, const Vector2 &b) { return Equal(a, b); }
};

} // namespace Lattice::PathFinding
