#pragma once

#include <string_view>

#include "effects/PostEffectRenderer.h"
#include "engine/render/Shader.h"

// The colour grade of the UI camera ("Custom/Bloom": brightness, saturation and contrast over
// the whole picture, no blur). Enabling and disabling the component switches it on and off
// (Main::OpenBloom / CloseBloom); an identity grade costs the frame nothing.
class BloomRenderer : public PostEffectRenderer {
public:
    float m_brightness = 1.0f;
    // Template values; 1 leaves the picture as it is.
    float m_saturation = 1.0f;
    float m_contrast = 1.0f;

    std::string_view ShaderName() const override { return engine::Shader::kBloom; }
    void OnEnable() override;
    bool PassesThrough() const override;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override;
};
