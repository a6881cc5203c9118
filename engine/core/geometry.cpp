/*
 * Answers ray and distance queries against simple shapes with closed formulas, apart from the
 * segment to box distance, which is searched for numerically. Box tests clip the ray against one
 * pair of faces per axis, and round shapes solve a quadratic. A miss is an empty optional; a hit
 * holds a distance that is valid only for a unit direction. Boxes are centred on the origin, so
 * callers pass points relative to the box.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::geometry {

namespace {

// Below this a direction component counts as parallel to the faces, which avoids dividing by
// nearly zero.
constexpr float kParallel = 1e-8f;

float Component(const Vector3 &v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 AxisNormal(int axis, float sign) {
    Vector3 n;
    (axis == 0 ? n.x : (axis == 1 ? n.y : n.z)) = sign;
    return n;
}

}  // namespace

// Keeps the latest entry and earliest exit over the three axes; the ray misses once entry passes
// exit. From x = -5 along +x with half extent 1, t1 = 4 and t2 = 6, so it enters at 4 with normal
// -x.
std::optional<Entry3> RayBox(const Vector3 &origin, const Vector3 &direction, const Vector3 &halfExtents) {
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 0.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float o = Component(origin, i);
        float d = Component(direction, i);
        float h = Component(halfExtents, i);
        // Strict, so an origin on a face is not inside, and a box with a zero half extent has no
        // inside at all.
        if (!(std::fabs(o) < h))
            inside = false;
        if (std::fabs(d) < kParallel) {
            if (o < -h || o > h)
                return std::nullopt;
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        float nearSign = -1.0f;
        // A ray going in the negative direction meets the positive face first, so the times swap
        // and the normal turns positive.
        if (t1 > t2) {
            std::swap(t1, t2);
            nearSign = 1.0f;
        }
        if (t1 > tMin) {
            tMin = t1;
            entryAxis = i;
            entrySign = nearSign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return std::nullopt;
    }
    // entryAxis stays -1 when the direction is near zero on all three axes; a negative tMin means
    // the entry lies behind the origin.
    if (inside || entryAxis < 0 || tMin < 0.0f)
        return std::nullopt;
    return Entry3{tMin, AxisNormal(entryAxis, entrySign)};
}

// Solves t * t + 2 * b * t + c = 0 and takes the smaller root. From z = -5 along +z towards a unit
// sphere at 0: c = 24, b = -5, disc = 1, t = 4.
std::optional<Entry3> RaySphere(const Vector3 &origin, const Vector3 &direction, const Vector3 &center, float radius) {
    Vector3 m = origin - center;
    float c = Vector3::Dot(m, m) - radius * radius;
    if (c <= 0.0f)
        return std::nullopt;
    float b = Vector3::Dot(m, direction);
    if (b > 0.0f)
        return std::nullopt;
    float disc = b * b - c;
    if (disc < 0.0f)
        return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f)
        t = 0.0f;
    Vector3 point = origin + direction * t;
    return Entry3{t, (point - center).Normalized()};
}

// The Möller-Trumbore test: u and v are the hit's weights along e1 and e2, and points on the edges
// count as hits.
std::optional<Entry3> RayTriangle(const Vector3 &origin, const Vector3 &direction, const Vector3 &a, const Vector3 &b,
                                  const Vector3 &c) {
    Vector3 e1 = b - a;
    Vector3 e2 = c - a;
    Vector3 p = Vector3::Cross(direction, e2);
    float det = Vector3::Dot(e1, p);
    // A determinant near zero means the ray runs parallel to the plane or the triangle has no
    // area. Its sign is ignored, so both faces can be hit.
    if (std::fabs(det) < 1e-12f)
        return std::nullopt;
    float inv = 1.0f / det;
    Vector3 s = origin - a;
    float u = Vector3::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f)
        return std::nullopt;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f)
        return std::nullopt;
    float t = Vector3::Dot(e2, q) * inv;
    if (t < 0.0f)
        return std::nullopt;
    Vector3 n = Vector3::Cross(e1, e2).Normalized();
    if (Vector3::Dot(n, direction) > 0.0f)
        n = -n;
    return Entry3{t, n};
}

std::optional<Entry2> RayBox2D(const Vector2 &origin, const Vector2 &direction, const Vector2 &halfExtents) {
    // Edges count as inside here, unlike in RayBox, so a negative tMin further down can only mean
    // a box behind the origin.
    if (std::fabs(origin.x) <= halfExtents.x && std::fabs(origin.y) <= halfExtents.y)
        return Entry2{0.0f, -direction};
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    Vector2 normal;
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {direction.x, direction.y};
    const float h[2] = {halfExtents.x, halfExtents.y};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < kParallel) {
            if (o[i] < -h[i] || o[i] > h[i])
                return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        float nearSign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            nearSign = 1.0f;
        }
        if (t1 > tMin) {
            tMin = t1;
            normal = i == 0 ? Vector2(nearSign, 0.0f) : Vector2(0.0f, nearSign);
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return std::nullopt;
    }
    if (tMin < 0.0f)
        return std::nullopt;
    return Entry2{tMin, normal};
}

std::optional<Entry2> RayCircle(const Vector2 &origin, const Vector2 &direction, const Vector2 &center, float radius) {
    Vector2 m = origin - center;
    float c = Vector2::Dot(m, m) - radius * radius;
    // Returning here leaves c positive below, so b > 0 means the circle lies behind the ray.
    if (c <= 0.0f)
        return Entry2{0.0f, -direction};
    float b = Vector2::Dot(m, direction);
    if (b > 0.0f)
        return std::nullopt;
    float disc = b * b - c;
    if (disc < 0.0f)
        return std::nullopt;
    float t = std::max(0.0f, -b - std::sqrt(disc));
    return Entry2{t, (origin + direction * t - center).Normalized()};
}

Vector3 ClosestPointOnSegment(const Vector3 &a, const Vector3 &b, const Vector3 &p) {
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    // Coinciding ends would make the division below 0 / 0.
    if (len2 <= 0.0f)
        return a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// An axis within its half extent adds nothing, so points inside give 0. For (4, 0, 5) and half
// extents of 1 the excesses are 3, 0 and 4: distance 5.
float PointBoxDistance(const Vector3 &p, const Vector3 &h) {
    float dx = std::max(std::fabs(p.x) - h.x, 0.0f);
    float dy = std::max(std::fabs(p.y) - h.y, 0.0f);
    float dz = std::max(std::fabs(p.z) - h.z, 0.0f);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float SegmentBoxDistance(const Vector3 &a, const Vector3 &b, const Vector3 &halfExtents) {
    // The distance to a convex set is convex along a segment, so a ternary search finds its least value.
    float lo = 0.0f;
    float hi = 1.0f;
    // Each round keeps two thirds of the range, so 60 rounds shrink it to about 3e-11 of the
    // segment.
    for (int i = 0; i < 60; ++i) {
        float m1 = lo + (hi - lo) / 3.0f;
        float m2 = hi - (hi - lo) / 3.0f;
        float d1 = PointBoxDistance(Vector3::LerpUnclamped(a, b, m1), halfExtents);
        float d2 = PointBoxDistance(Vector3::LerpUnclamped(a, b, m2), halfExtents);
        if (d1 <= d2)
            hi = m2;
        else
            lo = m1;
    }
    float best = PointBoxDistance(Vector3::LerpUnclamped(a, b, (lo + hi) * 0.5f), halfExtents);
    // The search only closes in on an end without quite reaching it, so both ends are measured
    // directly.
    return std::min({best, PointBoxDistance(a, halfExtents), PointBoxDistance(b, halfExtents)});
}

float PointBoxDistance2D(const Vector2 &p, const Vector2 &h) {
    float dx = std::max(std::fabs(p.x) - h.x, 0.0f);
    float dy = std::max(std::fabs(p.y) - h.y, 0.0f);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace engine::geometry
