#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// A half-line in the 2D physics plane (world x and y).
struct Ray2D {
    Vector2 origin;
    Vector2 direction = {1.0f, 0.0f};

    Ray2D() = default;
    Ray2D(const Vector2 &origin_, const Vector2 &direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
