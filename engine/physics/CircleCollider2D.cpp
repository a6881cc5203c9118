/*
 * Tests a circle directly in world space, without a local frame: turning a circle changes nothing,
 * so only its centre and radius depend on the transform.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/geometry.h"

namespace engine {

float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform()->lossyScale();
    // Radius 0.5 at scale (2, -3) gives 1.5.
    return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::Raycast(const Ray2D &ray, float maxDistance, RaycastHit2D &hit) const {
    std::optional<geometry::Entry2> entry = geometry::RayCircle(ray.origin, ray.direction, WorldCenter(), WorldRadius());
    if (!entry || entry->distance > maxDistance)
        return false;
    hit.distance = entry->distance;
    hit.point = ray.GetPoint(entry->distance);
    hit.normal = entry->normal;
    return true;
}

float CircleCollider2D::DistanceToPoint(const Vector2 &point) const {
    // Clamped so that points inside give 0, not a negative depth.
    return std::max(Vector2::Distance(point, WorldCenter()) - WorldRadius(), 0.0f);
}

}  // namespace engine
