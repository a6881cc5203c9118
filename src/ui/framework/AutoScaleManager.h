#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

// Scales a full-screen background image so that it covers the whole screen, keeping its shape
// and cropping the overhang.
class AutoScaleManager : public engine::Component {
public:
    // The factor for a screen a x b and an image w x h; heightFills tells which side fills.
    static float CoverScale(engine::Vector2 screen, engine::Vector2 image, bool *heightFills = nullptr);

    void Start() override;
};
