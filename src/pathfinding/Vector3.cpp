/*
 * Float arithmetic on points, without state: Distance and Length take the roots of Square and
 * SquareLength, and SquareXZ leaves y out. Normal and IsFinite deal with values that are not
 * finite, and Normal also with a zero length.
 */
#include "pathfinding/Vector3.h"

#include <cmath>

namespace Lattice::PathFinding {

float Vector3::Square(const Vector3 &a, const Vector3 &b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

float Vector3::SquareXZ(const Vector3 &a, const Vector3 &b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float Vector3::Distance(const Vector3 &a, const Vector3 &b) {
    return std::sqrt(Square(a, b));
}

float Vector3::Length() const {
    return std::sqrt(SquareLength());
}

float Vector3::SquareLength() const {
    return x * x + y * y + z * z;
}

Vector3 Vector3::Lerp(const Vector3 &from, const Vector3 &to, float t) {
    if (t <= 0.0f)
        return from;
    if (t >= 1.0f)
        return to;
    return to * t + from * (1.0f - t);
}

bool Vector3::Equal(const Vector3 *a, const Vector3 *b) {
    if (!a || !b)
        return a == b;
    return Equal(*a, *b);
}

Vector3 Vector3::Normal() const {
    // Length squares the fields first, so a finite but huge point, such as x = 1e20, overflows to
    // infinity and also gives zero.
    float length = Length();
    // A mover standing on its target asks for the direction of a zero vector.
    if (!std::isfinite(length) || length == 0.0f)
        return {};
    return {x / length, y / length, z / length};
}

bool Vector3::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

} // namespace Lattice::PathFinding
