/*
 * Answers ray and distance queries for a sphere, working out its world centre and radius from the
 * transform on each call, so moving or scaling the object needs no refresh.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/geometry.h"

namespace engine {

float SphereCollider::WorldRadius() const {
    Vector3 s = transform()->lossyScale();
    // Absolute values keep mirrored scales usable: radius 0.5 with scale (1, -3, 2) gives 1.5.
    return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::Raycast(const Ray &ray, float maxDistance, RaycastHit &hit) const {
    Vector3 c = transform()->TransformPoint(center);
    std::optional<geometry::Entry3> entry = geometry::RaySphere(ray.origin, ray.direction, c, WorldRadius());
    if (!entry || entry->distance > maxDistance)
        return false;
    hit.distance = entry->distance;
    hit.point = ray.GetPoint(entry->distance);
    hit.normal = entry->normal;
    return true;
}

float SphereCollider::DistanceToSegment(const Vector3 &a, const Vector3 &b) const {
    Vector3 c = transform()->TransformPoint(center);
    float d = Vector3::Distance(geometry::ClosestPointOnSegment(a, b, c), c) - WorldRadius();
    // A segment that reaches into the sphere counts as distance 0.
    return std::max(d, 0.0f);
}

}  // namespace engine
