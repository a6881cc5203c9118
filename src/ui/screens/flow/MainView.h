#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class Image;
}

// The boot splash in the scene: the logo for 1 s, then it opens the home map without music and
// the title over it, starts the title music and fades its background out over lerpTime.
class MainView : public engine::Component {
public:
    static constexpr float kLogoTime = 1.0f;
    static constexpr const char *kTitleMusic = "audio/bg/fengmian";

    // Set on the template.
    engine::Handle<engine::Image> bgImage;
    engine::Handle<engine::Image> logoImage;
    float lerpTime = 1.0f;
    // Kept: read by nothing, as designed.
    float waitTime = 2.0f;
    float _tick = 0.0f;

    void Start() override;

private:
    static engine::Sequence Boot(engine::Handle<MainView> self);
};
