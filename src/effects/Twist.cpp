/*
 * Draws a full-screen twist: Start makes the material if image effects are supported, and each
 * render hands it the current angle before the blit.
 */
#include "effects/Twist.h"

#include "effects/effectSupport.h"
#include "engine/render/Material.h"

Twist::~Twist() = default;

void Twist::Start() {
    if (effects::RequireImageEffects(*this))
        _mat = effects::MakeMaterial(*this, shader);
}

void Twist::OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) {
    if (!_mat)
        return;
    _mat->SetFloat("_Twist", twistAngle);
    _mat->Blit(source, destination);
}
