#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// Shakes the main camera once each time its effect object is enabled, with these values and the
// camera shake's own for the rest. A zero rotation becomes (0.5, 0.5, 0.5) on the field itself.
class CameraShakeParam : public engine::Component {
public:
    int numberOfShakes = 0;
    float distance = 0.0f;
    float speed = 0.0f;
    engine::Vector3 rotationAmount = {0.5f, 0.5f, 0.5f};

    void OnEnable() override;
};
