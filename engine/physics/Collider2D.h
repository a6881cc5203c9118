#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Ray2D.h"
#include "engine/core/RaycastHit.h"
#include "engine/core/RaycastHit2D.h"
#include "engine/core/Vector2.h"

namespace engine {

// Base of the colliders of the 2D queries, which work in the world x-y plane (z is ignored). Like
// the 3D colliders they take part while enabled and active, filtered by their object's layer.
class Collider2D : public Component {
public:
    // Local offset of the shape's centre from the object.
    Vector2 offset;

    void OnEnable() override;
    void OnDisable() override;

    // Fills hit (all but the collider and fraction) when the ray meets the shape within maxDistance;
    // a ray that starts inside hits at its origin with distance 0.
    virtual bool Raycast(const Ray2D &ray, float maxDistance, RaycastHit2D &hit) const = 0;
    // The world distance from the point to the shape, 0 inside it.
    virtual float DistanceToPoint(const Vector2 &point) const = 0;

protected:
    // The shape's world centre and the object's turn about z in radians.
    Vector2 WorldCenter() const;
    float WorldAngle() const;
    Vector2 ToLocal(const Vector2 &world) const;
    Vector2 FromLocalDirection(const Vector2 &local) const;
};

}  // namespace engine
