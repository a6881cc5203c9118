/*
 * Makes its material lazily through Mat and blits the camera's picture with it, while Start checks
 * for image effect support.
 */
#include "effects/PostEffectRenderer.h"

#include "effects/effectSupport.h"
#include "engine/render/Material.h"

PostEffectRenderer::~PostEffectRenderer() = default;

engine::Material *PostEffectRenderer::Mat() {
    // The flag allows one attempt only, so a missing shader is not looked up again every time Mat
    // is called.
    if (!m_mat && !_materialTried) {
        _materialTried = true;
        m_mat = effects::MakeMaterial(*this, ShaderName());
    }
    if (!m_mat)
        SetEnabled(false);
    return m_mat.get();
}

void PostEffectRenderer::NotSupport() {
    SetEnabled(false);
}

void PostEffectRenderer::Start() {
    effects::RequireImageEffects(*this);
}

void PostEffectRenderer::OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) {
    if (engine::Material *material = Mat())
        material->Blit(source, destination);
}
