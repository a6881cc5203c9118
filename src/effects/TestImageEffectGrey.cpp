/*
 * Blits the camera's picture through a shader found by name, with a strength that Update keeps
 * between 0 and 1. The shader is looked up on each rendered frame.
 */
#include "effects/TestImageEffectGrey.h"

#include <algorithm>

#include "effects/effectSupport.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

TestImageEffectGrey::~TestImageEffectGrey() = default;

void TestImageEffectGrey::Start() {
    if (effects::RequireImageEffects(*this))
        effects::RequireShader(*this, curShader);
}

void TestImageEffectGrey::Update() {
    grayScaleAmount = std::clamp(grayScaleAmount, 0.0f, 1.0f);
}

void TestImageEffectGrey::OnDisable() {
    _curMaterial.reset();
}

void TestImageEffectGrey::OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) {
    // Without its shader the picture passes as it is (destination already holds it).
    const engine::Shader *shader = engine::Shader::Find(curShader);
    if (!shader)
        return;
    // The material is kept between frames, so a changed curShader takes effect only after
    // OnDisable has dropped it.
    if (!_curMaterial)
        _curMaterial = std::make_unique<engine::Material>(*shader);
    _curMaterial->SetFloat("_LuminosityAmount", grayScaleAmount);
    _curMaterial->Blit(source, destination);
}
