/*
 * Runs a shader's operation from one image view into another of equal size, handing it the
 * material and the engine's time.
 */
#include "engine/render/Material.h"

#include "engine/assets/EngineContext.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"

namespace engine {

// Only the shader's address is kept, so it must outlive the material.
Material::Material(const Shader &shader) : _shader(&shader) {
    SetName(shader.name());
    SetShader(shader.name());
}

void Material::Blit(const ImageView &source, const ImageView &destination) const {
    if (source.empty() || source.width != destination.width || source.height != destination.height)
        return;
    EngineContext *engine = EngineContext::CurrentOrNull();
    _shader->operation()(source, destination, *this, engine ? engine->time().time() : 0.0f);
}

} // namespace engine
