/*
 * Animates angle and radius in Update and feeds them to a blit in OnRenderImage, which does
 * nothing without a material.
 */
#include "effects/Swirl.h"

#include "effects/effectSupport.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"

Swirl::~Swirl() = default;

void Swirl::OnEnable() {
    _mat.reset();
    if (effects::RequireImageEffects(*this))
        _mat = effects::MakeMaterial(*this, shader);
}

void Swirl::Update() {
    _tick += engine::Engine::Current().time().deltaTime();
    // At most one step is taken per frame and the surplus time is dropped, so long frames slow the
    // animation. Growing from 0.1 to 1 takes about nine steps.
    if (_tick < 0.2f)
        return;
    _tick = 0.0f;
    angle += _isAdd ? 1.0f : -1.0f;
    radius += _isAdd ? 0.1f : -0.1f;
    if (radius >= 1.0f) {
        _isAdd = false;
    } else if (radius < 0.0f) {
        _isAdd = true;
        SetEnabled(false);
    }
}

void Swirl::OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) {
    if (!_mat)
        return;
    _mat->SetFloat("_Angle", angle);
    _mat->SetFloat("_Radius", radius);
    _mat->Blit(source, destination);
}
