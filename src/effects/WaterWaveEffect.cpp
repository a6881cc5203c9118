/*
 * Draws a ripple that travels outward from a screen point. StartWave and a held pointer write the
 * same two values, origin and start time, and OnRenderImage works out from the time how far the
 * ripple has come. Without a material nothing is drawn.
 */
#include "effects/WaterWaveEffect.h"

#include <optional>

#include "effects/effectSupport.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

WaterWaveEffect::~WaterWaveEffect() = default;

namespace {

// On a 1920 by 1080 screen the point (960, 270) becomes (0.5, 0.25, 0).
engine::Vector3 ScreenFraction(const engine::Vector2 &p) {
    return {p.x / static_cast<float>(engine::Screen::width()), p.y / static_cast<float>(engine::Screen::height()),
            0.0f};
}

} // namespace

void WaterWaveEffect::StartWave(const engine::Vector2 &position) {
    startPos = ScreenFraction(position);
    waveStartTime = engine::Engine::Current().time().time();
    SetEnabled(true);
}

void WaterWaveEffect::OnEnable() {
    _material.reset();
    if (effects::RequireImageEffects(*this))
        _material = effects::MakeMaterial(*this, shader);
}

void WaterWaveEffect::Update() {
    // Kept: a held pointer restarts the ripple under it every frame.
    std::optional<engine::Vector2> held;
    // The first touch that has not ended or been cancelled wins; the mouse is asked only when
    // there is none.
    for (int i = 0; i < engine::Input::touchCount() && !held; ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled)
            held = touch.position;
    }
    if (!held && engine::Input::GetMouseButton(0))
        held = engine::Input::mousePosition();
    if (!held)
        return;
    startPos = ScreenFraction(*held);
    waveStartTime = engine::Engine::Current().time().time();
}

void WaterWaveEffect::OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) {
    if (!_material)
        return;
    float now = engine::Engine::Current().time().time();
    _material->SetFloat("_distanceFactor", distanceFactor);
    _material->SetFloat("_timeFactor", timeFactor);
    _material->SetFloat("_totalFactor", totalFactor);
    _material->SetFloat("_waveWidth", waveWidth);
    // The distance covered since the last restart: at waveSpeed 0.3, two seconds give 0.6. A held
    // pointer renews the start time each frame, which keeps this near 0.
    _material->SetFloat("_curWaveDis", (now - waveStartTime) * waveSpeed);
    _material->SetVector("_startPos", startPos);
    _material->Blit(source, destination);
}
