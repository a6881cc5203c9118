#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// A chase camera: after the frame's updates it keeps distance behind and height above target
// (both times Lenght), turns smoothly towards the heading hdirection and looks at the target
// lifted by lookAtHeight. Without a target the camera stays where it is. The game's cameras are
// orthographic, so fieldOfView is kept for the templates and not applied.
class SmoothCameraFollow : public engine::Component {
public:
    engine::Handle<engine::Transform> target;
    float distance = 9.0f;
    float height = 8.5f;
    float angle = 40.0f;
    float hdirection = 180.0f;
    float Lenght = 1.0f;
    float fieldOfView = 60.0f;
    float heightDamping = 0.1f;
    // Seconds to close most of the turn; 0 turns at once.
    float rotationDamping = 0.0f;
    float lookAtHeight = 0.0f;
    engine::Vector3 lookAtVector;
    // Kept: read by nothing.
    float vdirection = 0.0f;
    float accel = 1.0f;

    void Start() override;
    void LateUpdate() override;

private:
    float LookHeight() const;

    float _RefRotation = 0.0f;
};
