/*
 * Feeds three grading factors to the material and blits the picture through it.
 */
#include "effects/BloomRenderer.h"

#include "effects/effectSupport.h"
#include "engine/render/Material.h"

void BloomRenderer::OnEnable() {
    effects::RequireImageEffects(*this);
}

bool BloomRenderer::PassesThrough() const {
    // Exact comparison is intended to match the untouched default of 1; a factor of 1.001 already
    // counts as a grade and needs the blit.
    return m_brightness == 1.0f && m_saturation == 1.0f && m_contrast == 1.0f;
}

void BloomRenderer::OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) {
    engine::Material *material = Mat();
    if (!material)
        return;
    material->SetFloat("_Brightness", m_brightness);
    material->SetFloat("_Saturation", m_saturation);
    material->SetFloat("_Contrast", m_contrast);
    material->Blit(source, destination);
}
