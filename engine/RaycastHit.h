#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Collider;
class Collider2D;
class Transform;

// The first collider a 3D ray met. The collider pointer is for immediate use: keep a handle to it
// (or to its object) when the hit must outlive the current frame.
struct RaycastHit {
    Collider *collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    Transform *transform() const;
};

// The first 2D collider a ray in the x-y plane met; fraction is distance over the cast's length.
struct RaycastHit2D {
    Collider2D *collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;

    Transform *transform() const;
};

}  // namespace engine
