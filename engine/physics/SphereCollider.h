#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    bool Raycast(const Ray &ray, float maxDistance, RaycastHit &hit) const override;
    float DistanceToSegment(const Vector3 &a, const Vector3 &b) const override;

private:
    float WorldRadius() const;
};

}  // namespace engine
