/*
 * Answers ray casts and segment distances by moving the query into a frame centred on the box and
 * turned with it, where the box is axis-aligned. That frame is not scaled; WorldHalfExtents puts
 * the scale into the box size instead.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/geometry.h"

namespace engine {

Vector3 BoxCollider::WorldHalfExtents() const {
    Vector3 s = Vector3::Scale(size, transform()->lossyScale());
    // The absolute values keep a mirrored object's extents positive: size 2 at scale -3 gives 3.
    return {std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f};
}

bool BoxCollider::Raycast(const Ray &ray, float maxDistance, RaycastHit &hit) const {
    // Rotation only: the box frame keeps world distances, so the entry distance is the world one.
    const Transform *t = transform();
    Quaternion inverse = t->rotation().Inverse();
    Vector3 origin = inverse * (ray.origin - t->TransformPoint(center));
    Vector3 direction = inverse * ray.direction;
    std::optional<geometry::Entry3> entry = geometry::RayBox(origin, direction, WorldHalfExtents());
    if (!entry || entry->distance > maxDistance)
        return false;
    hit.distance = entry->distance;
    hit.point = ray.GetPoint(entry->distance);
    // Turning the normal back is enough, as the frame carries no scale to undo.
    hit.normal = t->rotation() * entry->normal;
    return true;
}

float BoxCollider::DistanceToSegment(const Vector3 &a, const Vector3 &b) const {
    const Transform *t = transform();
    Quaternion inverse = t->rotation().Inverse();
    Vector3 c = t->TransformPoint(center);
    return geometry::SegmentBoxDistance(inverse * (a - c), inverse * (b - c), WorldHalfExtents());
}

}  // namespace engine
