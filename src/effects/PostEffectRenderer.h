#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

// Base of the full-screen effects that draw the camera's picture through a material made from
// a shader found by name (BloomRenderer). Without image effects it switches itself off when it
// starts; without its shader it switches itself off at the first frame and the frame passes
// through unchanged.
class PostEffectRenderer : public engine::PostEffect {
public:
    ~PostEffectRenderer() override;

    // The name of the shader to look up.
    virtual std::string_view ShaderName() const = 0;
    // The material, made on first use; null (and the component disabled) without the shader.
    engine::Material *Mat();
    // Disables the component. Kept: nothing calls it.
    void NotSupport();

    void Start() override;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override;

protected:
    std::unique_ptr<engine::Material> m_mat;
    bool _materialTried = false;
};
