#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

// Dims the joystick image while idle and brightens it on Show; the fades ignore the time scale.
class JoystickIdleAlpha : public engine::Component {
public:
    float idleAlpha = 0.4f;
    float showDuration = 0.1f;
    float hideDuration = 0.5f;

    void Show();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float initAlpha = 0.4f;
    engine::Handle<engine::Image> image;
};
