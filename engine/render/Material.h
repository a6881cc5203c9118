#pragma once

#include "engine/render/ImageView.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Shader;

// A material made at run time from a shader: the shader's operation and the named values it
// reads. Blit draws one image into another through it (the post effects' pass).
class Material : public MaterialProperties {
public:
    explicit Material(const Shader &shader);

    const Shader &shaderObject() const { return *_shader; }
    // Destination gets source through the shader's operation, with the clock's time.
    void Blit(const ImageView &source, const ImageView &destination) const;

private:
    const Shader *_shader;
};

} // namespace engine
