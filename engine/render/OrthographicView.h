#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// What an orthographic camera needs to turn a screen point into a world ray: its pose, the half
// height of the view in world units (orthographic size), the width-to-height ratio and the screen
// size in pixels. The camera component fills one from its own state; input code casts the ray.
struct OrthographicView {
    Vector3 position;
    // The camera looks along rotation * forward (+z) with rotation * up (+y) up the screen.
    Quaternion rotation;
    float orthographicSize = 5.0f;
    float aspect = 16.0f / 9.0f;
    Vector2 screenSize = {1280.0f, 720.0f};
    // Rays start on the near plane, this far in front of the camera.
    float nearClipPlane = 0.3f;

    // Screen points are in pixels from the lower-left corner, y up, as pointer positions are.
    // Points outside the screen give rays outside the view; a zero screen size gives the centre ray.
    Ray ScreenPointToRay(const Vector2 &screenPoint) const;
};

}  // namespace engine
