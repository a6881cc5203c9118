/*
 * Float arithmetic on x and z in which Distance and Length are the roots of the squared forms;
 * comparing squares gives the same order without the root.
 */
#include "pathfinding/Vector2.h"

#include <cmath>

namespace Lattice::PathFinding {

float Vector2::Square(const Vector2 &a, const Vector2 &b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float Vector2::Distance(const Vector2 &a, const Vector2 &b) {
    return std::sqrt(Square(a, b));
}

float Vector2::Length() const {
    return std::sqrt(SquareLength());
}

float Vector2::SquareLength() const {
    return x * x + z * z;
}

Vector2 Vector2::Lerp(const Vector2 &from, const Vector2 &to, float t) {
    // Both ends come back exactly, and t is in effect clamped to 0..1.
    if (t <= 0.0f)
        return from;
    if (t >= 1.0f)
        return to;
    return to * t + from * (1.0f - t);
}

bool Vector2::Equal(const Vector2 *a, const Vector2 *b) {
    // Two null pointers count as equal.
    if (!a || !b)
        return a == b;
    return Equal(*a, *b);
}

Vector2 Vector2::Normal() const {
    float length = Length();
    if (!std::isfinite(length) || length == 0.0f)
        return {};
    return {x / length, z / length};
}

} // namespace Lattice::PathFinding
