#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Transform;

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
