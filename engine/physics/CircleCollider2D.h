#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool Raycast(const Ray2D &ray, float maxDistance, RaycastHit2D &hit) const override;
    float DistanceToPoint(const Vector2 &point) const override;

private:
    float WorldRadius() const;
};

}  // namespace engine
