#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

namespace engine {
class Shader;
class Transform;
} // namespace engine

// The radial speed lines of the main camera ("Unlit/SpeedLine"). A post-effect skill event sets
// ob (the caster) and duration, then enables it: the lines centre on ob's screen point, ramp
// their sample count from 3 to 8 over five frames, hold duration seconds, ramp back over five
// frames and switch the component off. Enabling it while it runs changes nothing but ob and
// duration. The four class-wide values are what the ramp drives; Update copies them into the
// fields the pass reads.
class MotionBlurEffects : public engine::PostEffect {
public:
    static inline float ChangeValue = 0.125f;
    static inline float ChangeValue2 = 0.5f;
    static inline float ChangeValue3 = 0.5f;
    static inline float ChangeValue4 = 15.0f;

    engine::Handle<engine::Transform> ob;
    float IterationNumber = 15.0f;
    float Intensity = 0.125f;
    float OffsetX = 0.5f;
    float OffsetY = 0.5f;
    float duration = 0.0f;

    ~MotionBlurEffects() override;
    const engine::Shader *CurShader() const { return _curShader; }
    const engine::Material *CurMaterial() const { return _curMaterial.get(); }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override;

private:
    static engine::Sequence Ramp(engine::Handle<MotionBlurEffects> self);
    void CentreOnTarget();

    const engine::Shader *_curShader = nullptr;
    std::unique_ptr<engine::Material> _curMaterial;
    engine::SequenceHandle _ramp;
    bool _firstStartDone = false;
};
