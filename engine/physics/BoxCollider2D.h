#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle around the offset, turned with the object about z and scaled with its x-y scale.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size = Vector2::One();

    bool Raycast(const Ray2D &ray, float maxDistance, RaycastHit2D &hit) const override;
    float DistanceToPoint(const Vector2 &point) const override;

private:
    Vector2 WorldHalfExtents() const;
};

}  // namespace engine
