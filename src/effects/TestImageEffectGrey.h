#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

// The greyscale of the main camera, which the defeat screen fades in: grayScaleAmount 0 leaves
// the picture, 1 makes it grey. The shader is named on the template; the material is made on
// first use and dropped when the component is disabled.
class TestImageEffectGrey : public engine::PostEffect {
public:
    std::string curShader;
    float grayScaleAmount = 1.0f;

    ~TestImageEffectGrey() override;
    const engine::Material *curMaterial() const { return _curMaterial.get(); }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    bool PassesThrough() const override { return grayScaleAmount == 0.0f; }
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override;

private:
    std::unique_ptr<engine::Material> _curMaterial;
};
