#pragma once

#include "engine/core/Component.h"

// Pulses its object's uniform scale between min and max, resting at min half of the time.
class ScaleController : public engine::Component {
public:
    float speed = 3.0f;
    float min = 0.0f;
    float max = 0.0f;

    void Update() override;

private:
    float _tick = 0.0f;
};
