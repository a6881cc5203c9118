/*
 * Tests a rectangle in its own frame: ToLocal moves points there without scaling them and
 * WorldHalfExtents carries the scale, so distances stay in world units.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/geometry.h"

namespace engine {

Vector2 BoxCollider2D::WorldHalfExtents() const {
    Vector3 s = transform()->lossyScale();
    return {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
}

bool BoxCollider2D::Raycast(const Ray2D &ray, float maxDistance, RaycastHit2D &hit) const {
    Vector2 origin = ToLocal(ray.origin);
    // Subtracting two mapped points cancels the shift to the centre, leaving the direction only
    // turned.
    Vector2 direction = ToLocal(ray.origin + ray.direction) - origin;
    std::optional<geometry::Entry2> entry = geometry::RayBox2D(origin, direction, WorldHalfExtents());
    if (!entry || entry->distance > maxDistance)
        return false;
    hit.distance = entry->distance;
    hit.point = ray.GetPoint(entry->distance);
    // At distance 0 the normal faces back along the ray.
    hit.normal = entry->distance == 0.0f ? -ray.direction : FromLocalDirection(entry->normal);
    return true;
}

float BoxCollider2D::DistanceToPoint(const Vector2 &point) const {
    return geometry::PointBoxDistance2D(ToLocal(point), WorldHalfExtents());
}

}  // namespace engine
