#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A half-line in world space: an origin and a unit direction (normalised on construction).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(const Vector3 &origin_, const Vector3 &direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
