#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box in its object's frame: centre and size in local units, turned and scaled with the object.
// A size of 0 along one axis makes a rectangle, such as a ground quad that faces the camera.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    bool Raycast(const Ray &ray, float maxDistance, RaycastHit &hit) const override;
    float DistanceToSegment(const Vector3 &a, const Vector3 &b) const override;

private:
    Vector3 WorldHalfExtents() const;
};

}  // namespace engine
