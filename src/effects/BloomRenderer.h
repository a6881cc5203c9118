#pragma once

#include "engine/PostEffect.h"

// The full-screen bloom of the UI camera. Enabling and disabling the component switches the
// effect on and off (Main::OpenBloom / CloseBloom). The glow pass itself comes with the other
// post-process renderers; until then the pass leaves the picture as it is.
class BloomRenderer : public engine::PostEffect {
public:
    void OnRenderImage(const engine::PixelBuffer &source, engine::PixelBuffer &destination) override;
};
