#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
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

}  // namespace engine
