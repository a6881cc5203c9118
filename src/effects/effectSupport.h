#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Component;
class Material;
class Shader;
} // namespace engine

// What every full-screen effect checks before it draws: image effects on this platform, and its
// shader by name. A failed check logs one line naming the effect's object and disables it, so
// the frame passes through unchanged.
namespace effects {

// True when image effects are on; otherwise the effect is logged and disabled.
bool RequireImageEffects(engine::Component &effect);
// The shader when it exists and is supported; otherwise null, logged, and the effect disabled.
const engine::Shader *RequireShader(engine::Component &effect, std::string_view shaderName);
// A new material from the shader, or null as RequireShader.
std::unique_ptr<engine::Material> MakeMaterial(engine::Component &effect, std::string_view shaderName);

} // namespace effects
