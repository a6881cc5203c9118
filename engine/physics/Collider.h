#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/RaycastHit.h"

namespace engine {

// Base of the 3D colliders that the physics queries test (boxes, spheres, height fields). A
// collider takes part in queries while it is enabled and its object is active; query layer masks
// filter by its object's layer. Colliders only answer queries: nothing moves or collides by itself.
class Collider : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Fills hit (all but the collider) when the world ray enters this collider within maxDistance.
    virtual bool Raycast(const Ray &ray, float maxDistance, RaycastHit &hit) const = 0;
    // The least world distance between the segment and this collider, 0 when they overlap; shapes
    // that only answer ray casts return infinity.
    virtual float DistanceToSegment(const Vector3 &a, const Vector3 &b) const = 0;
};

}  // namespace engine
