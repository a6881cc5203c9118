#pragma once

namespace Lattice::PathFinding {

// The path finder's own 3-float point, kept apart from the engine's vector so the search can run
// on its worker thread without engine types. A value: copies are independent, so no point can be
// handed back twice or used after it was handed back.
class Vector3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // A zero point. Kept for callers written against the pooled design; nothing is pooled.
    static Vector3 Create() { return {}; }
    // Sets the point back to zero (the pooled design's hand-back).
    void Clear() { Init(); }
    void Init() { x = y = z = 0.0f; }
    void Clone(const Vector3 &other) { *this = other; }
    void Clone(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    static float Square(const Vector3 &a, const Vector3 &b);
    static float SquareXZ(const Vector3 &a, const Vector3 &b);
    static float Distance(const Vector3 &a, const Vector3 &b);
    float Length() const;
    float SquareLength() const;
    // from when t <= 0, to when t >= 1, else to * t + from * (1 - t).
    static Vector3 Lerp(const Vector3 &from, const Vector3 &to, float t);
    // Exact equality of the three fields; two absent points are equal, one absent point is not.
    static bool Equal(const Vector3 &a, const Vector3 &b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    static bool Equal(const Vector3 *a, const Vector3 *b);
    // The point scaled to length 1; a zero or non-finite point gives zero, never NaN.
    Vector3 Normal() const;
    bool IsFinite() const;

    friend Vector3 operator+(const Vector3 &a, const Vector3 &b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(const Vector3 &a, const Vector3 &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(const Vector3 &a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, const Vector3 &a) { return a * s; }
    friend bool operator==(const Vector3 &a, const Vector3 &b) { return Equal(a, b); }
};

} // namespace Lattice::PathFinding
