/*
 * Gives full-screen effects one shared way to fail: a log line, a disabled component, and false or
 * null for the caller to test. MakeMaterial relies on RequireShader for all of this, while
 * RequireImageEffects is a separate check that callers make first.
 */
#include "effects/effectSupport.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace effects {

namespace {

// An effect without a type name still gets a readable log line, as "post effect on" its object.
std::string Who(const engine::Component &effect) {
    std::string type = effect.typeName().empty() ? std::string("post effect") : effect.typeName();
    return type + " on " + effect.gameObject()->name();
}

} // namespace

bool RequireImageEffects(engine::Component &effect) {
    if (engine::Shader::imageEffectsSupported())
        return true;
    engine::Log::Warning(Who(effect) + ": image effects are not supported; it is switched off");
    effect.SetEnabled(false);
    return false;
}

const engine::Shader *RequireShader(engine::Component &effect, std::string_view shaderName) {
    const engine::Shader *shader = engine::Shader::Find(shaderName);
    if (!shader) {
        engine::Log::Error(Who(effect) + ": no shader \"" + std::string(shaderName) + "\"; it is switched off");
    } else if (!shader->isSupported()) {
        engine::Log::Warning(Who(effect) + ": shader \"" + std::string(shaderName) +
                             "\" is not supported; it is switched off");
        // Turned into null so that an unsupported shader shares the switch-off below with a
        // missing one.
        shader = nullptr;
    }
    if (!shader)
        effect.SetEnabled(false);
    return shader;
}

std::unique_ptr<engine::Material> MakeMaterial(engine::Component &effect, std::string_view shaderName) {
    if (const engine::Shader *shader = RequireShader(effect, shaderName))
        return std::make_unique<engine::Material>(*shader);
    // RequireShader has already logged and disabled the effect by now.
    return nullptr;
}

} // namespace effects
