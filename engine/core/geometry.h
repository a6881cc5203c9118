#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// Intersection and distance helpers of the physics queries, in single precision. Boxes are axis
// aligned in the frame the caller transformed into and given by their half extents.
namespace engine::geometry {

// Where a ray first enters a shape: the distance along the (unit) direction and the surface normal.
struct Entry3 {
    float distance = 0.0f;
    Vector3 normal;
};
struct Entry2 {
    float distance = 0.0f;
    Vector2 normal;
};

// Rays that start inside the box miss. A box of zero thickness is a rectangle hit from either side.
std::optional<Entry3> RayBox(const Vector3 &origin, const Vector3 &direction, const Vector3 &halfExtents);
// Rays that start inside the sphere miss.
std::optional<Entry3> RaySphere(const Vector3 &origin, const Vector3 &direction, const Vector3 &center, float radius);
// Both faces count; the normal faces the ray's origin.
std::optional<Entry3> RayTriangle(const Vector3 &origin, const Vector3 &direction, const Vector3 &a, const Vector3 &b,
                                  const Vector3 &c);

// 2D shapes report a ray that starts inside them at distance 0, with the normal against the ray.
std::optional<Entry2> RayBox2D(const Vector2 &origin, const Vector2 &direction, const Vector2 &halfExtents);
std::optional<Entry2> RayCircle(const Vector2 &origin, const Vector2 &direction, const Vector2 &center, float radius);

Vector3 ClosestPointOnSegment(const Vector3 &a, const Vector3 &b, const Vector3 &p);
float PointBoxDistance(const Vector3 &p, const Vector3 &halfExtents);
// The least distance between the segment and the box; 0 when they touch or overlap.
float SegmentBoxDistance(const Vector3 &a, const Vector3 &b, const Vector3 &halfExtents);
float PointBoxDistance2D(const Vector2 &p, const Vector2 &halfExtents);

}  // namespace engine::geometry
