/*
 * Draws a full-screen pass whose inputs travel in one direction: the Ramp sequence and
 * CentreOnTarget write the class-wide ChangeValue fields, Update copies them into the instance,
 * and OnRenderImage hands those to the material. The class-wide values are shared by every
 * instance, so two running effects would drive the same numbers. OnDisable ends the ramp and drops
 * the material.
 */
#include "effects/MotionBlurEffects.h"

#include "effects/effectSupport.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"

namespace {

constexpr int kRampFrames = 5;
constexpr float kLeastSamples = 3.0f;

} // namespace

MotionBlurEffects::~MotionBlurEffects() = default;

void MotionBlurEffects::OnEnable() {
    // The first start comes before the first ramp, so the ramp starts from the template's values.
    if (!_firstStartDone) {
        // Set before the checks, so the shader is looked up on the first enable only. If that
        // fails, OnRenderImage keeps returning early.
        _firstStartDone = true;
        if (!effects::RequireImageEffects(*this))
            return;
        ChangeValue = Intensity;
        ChangeValue4 = IterationNumber;
        _curShader = effects::RequireShader(*this, engine::Shader::kSpeedLine);
        if (!_curShader)
            return;
    }
    CentreOnTarget();
    // An earlier ramp must end first, or two sequences would step the shared ChangeValue4
    // together.
    _ramp.Stop();
    _ramp = StartSequence(Ramp(engine::Handle<MotionBlurEffects>(this)));
}

void MotionBlurEffects::CentreOnTarget() {
    engine::Transform *target = ob.Get();
    engine::Camera *camera = engine::Camera::main();
    if (!target || !camera)
        return;
    engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    // Screen points become fractions of the screen: x 480 on a width of 1920 gives 0.25. Field and
    // class-wide value are set together, because Update would otherwise overwrite the field with
    // the old centre.
    OffsetX = ChangeValue2 = screen.x / static_cast<float>(engine::Screen::width());
    OffsetY = ChangeValue3 = screen.y / static_cast<float>(engine::Screen::height());
}

engine::Sequence MotionBlurEffects::Ramp(engine::Handle<MotionBlurEffects> self) {
    // Whole frames, not a counter of fifths: five steps exactly, 3 up to 8.
    ChangeValue4 = kLeastSamples;
    // The steps set 4, 5, 6, 7 and 8. Only a class-wide value is touched, so the loop needs no
    // check that the component still exists.
    for (int i = 0; i < kRampFrames; ++i) {
        ChangeValue4 += 1.0f;
        co_await engine::NextFrame{};
    }
    if (MotionBlurEffects *effect = self.Get())
        co_await engine::WaitSeconds(effect->duration);
    for (int i = 0; i < kRampFrames; ++i) {
        ChangeValue4 -= 1.0f;
        co_await engine::NextFrame{};
    }
    // Disabling comes last because OnDisable stops this very sequence.
    if (MotionBlurEffects *effect = self.Get())
        effect->SetEnabled(false);
}

void MotionBlurEffects::Update() {
    Intensity = ChangeValue;
    OffsetX = ChangeValue2;
    OffsetY = ChangeValue3;
    IterationNumber = ChangeValue4;
}

void MotionBlurEffects::OnDisable() {
    _curMaterial.reset();
    _ramp.Stop();
}

void MotionBlurEffects::OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) {
    if (!_curShader)
        return;
    if (!_curMaterial)
        _curMaterial = std::make_unique<engine::Material>(*_curShader);
    _curMaterial->SetFloat("_IterationNumber", IterationNumber);
    _curMaterial->SetFloat("_Value", Intensity);
    _curMaterial->SetFloat("_Value2", OffsetX);
    _curMaterial->SetFloat("_Value3", OffsetY);
    _curMaterial->SetVector("_ScreenResolution",
                            {static_cast<float>(source.width), static_cast<float>(source.height), 0.0f});
    _curMaterial->Blit(source, destination);
}
