/*
 * Plays a shake as a chain of half-sine swings laid over a remembered resting pose. Shake records
 * that pose and the timing, NextSwing draws each swing's direction and turn, and LateUpdate
 * advances the phase and writes the pose. Settle ends the chain by restoring the pose, whether the
 * swings ran out or the component was disabled.
 */
#include "effects/CameraShake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDefaultSpeed = 50.0f;

} // namespace

void CameraShake::NotifyEnabled() {
    SetEnabled(true);
}

void CameraShake::Shake() {
    ++_started;
    if (numberOfShakes <= 0)
        return;
    // The pose is recorded only when idle. Mid-shake the camera is displaced, and recording that
    // would make the resting place wander.
    if (_remaining <= 0) {
        _basePosition = transform()->localPosition();
        _baseRotation = transform()->localRotation();
    }
    float swingsPerSecond = speed;
    // Written as a negation so that NaN is caught along with zero and negative speeds.
    if (!(swingsPerSecond > 0.0f)) {
        if (!_reportedSpeed)
            engine::Log::Error("CameraShake on " + gameObject()->name() + ": speed must be above 0; using 50");
        _reportedSpeed = true;
        swingsPerSecond = kDefaultSpeed;
    }
    _swingSeconds = 1.0f / swingsPerSecond;
    _remaining = numberOfShakes;
    _amplitude = shakeAmount;
    NextSwing();
}

void CameraShake::NextSwing() {
    engine::Random &random = engine::Engine::Current().random();
    float a = random.Range(0.0f, 2.0f * kPi);
    _direction = {std::cos(a), std::sin(a), 0.0f};
    _turn = (random.Value() < 0.5f ? -1.0f : 1.0f) * rotationAmount.z;
    _phase = 0.0f;
}

void CameraShake::Settle() {
    _remaining = 0;
    transform()->SetLocalPosition(_basePosition);
    transform()->SetLocalRotation(_baseRotation);
}

void CameraShake::LateUpdate() {
    if (_remaining <= 0)
        return;
    _phase += engine::Engine::Current().time().deltaTime() / _swingSeconds;
    // One long frame can end several swings. At speed 50 a swing lasts 0.02 s, so a 0.05 s frame
    // adds 2.5 to the phase: two swings end and a third, if there is one, stands at its middle.
    while (_phase >= 1.0f && _remaining > 0) {
        _phase -= 1.0f;
        --_remaining;
        _amplitude *= decay;
        if (_remaining > 0) {
            // NextSwing zeroes the phase, so the part already run into the new swing is saved
            // around the call.
            float carried = _phase;
            NextSwing();
            _phase = carried;
        }
    }
    if (_remaining <= 0) {
        Settle();
        return;
    }
    // The sine is 0 at both ends of a swing, so a change of direction causes no jump.
    float out = std::sin(kPi * _phase) * _amplitude;
    transform()->SetLocalPosition(_basePosition + _baseRotation * (_direction * (distance * out)));
    transform()->SetLocalRotation(_baseRotation * engine::Quaternion::Euler(0.0f, 0.0f, _turn * out));
}

void CameraShake::OnDisable() {
    // Switched off mid-shake, the camera still goes back to its resting place.
    if (_remaining > 0)
        Settle();
}
