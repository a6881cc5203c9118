#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Graphic;
}

// Lets the image on its object wave and settle: while isWave is set and magnitude is above 0,
// magnitude falls by speed per second and the image's material gets "_Frequency" and
// "_Magnitude" (the image draws the wave when its material's shader is "UI/Wave").
class Wave : public engine::Component {
public:
    bool isWave = false;
    float frequency = 0.0f;
    float magnitude = 0.0f;
    float speed = 0.0f;

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Graphic> _material;
};
