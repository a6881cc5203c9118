#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// A floating UI icon: it circles about where it started with a slowly changing pace and, with
// scaleChange, pulses its scale between min and max (resting at min half of the time).
class FloatCom : public engine::Component {
public:
    float radian = 0.0f;
    float perRadian = 0.03f;
    float radius = 80.0f;
    bool scaleChange = true;
    float speed = 1.0f;
    float min = 0.0f;
    float max = 0.0f;

    void Start() override;
    void Update() override;

private:
    engine::Vector3 _oldPos;
    float _radianX = 0.0f;
    float _tick = 0.0f;
    float _perX = 0.0f;
    float _perY = 0.0f;
    float _tickScale = 0.0f;
};
