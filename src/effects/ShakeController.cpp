/*
 * Turns enabling an object into camera shakes, either one at once or a timed series run by
 * ShakeSequence. The timing is copied from the particle system on the first enable only, so later
 * changes to that system have no effect here.
 */
#include "effects/ShakeController.h"

#include "effects/CameraShakeController.h"
#include "engine/render/ParticleSystem.h"

void ShakeController::ReadParticleSystem() {
    _settingsRead = true;
    engine::ParticleSystem *ps = GetComponent<engine::ParticleSystem>();
    if (!ps)
        return;
    _duration = ps->duration;
    _rateOverTimeMultiplier = ps->rateOverTime;
    _delayTime = ps->startDelay;
    _loop = ps->loop;
    _bursts = ps->burstCount > 0;
    // A rate of 4 gives an interval of 0.25 s. With bursts alone the interval is the whole
    // duration, and with neither it stays 0.
    if (_rateOverTimeMultiplier != 0.0f || _bursts)
        _intervel = _rateOverTimeMultiplier != 0.0f ? 1.0f / _rateOverTimeMultiplier : _duration;
}

void ShakeController::OnEnable() {
    // Read before the first shake sequence runs, which this very call may start.
    if (!_settingsRead)
        ReadParticleSystem();
    if (!isParticle)
        ShakeOnce();
    else
        StartSequence(ShakeSequence(engine::Handle<ShakeController>(this)));
}

void ShakeController::ShakeOnce() {
    ++_shakesAsked;
    CameraShakeController::ShakeMainCamera(numberOfShakes, rotationAmount, distance, speed);
}

engine::Sequence ShakeController::ShakeSequence(engine::Handle<ShakeController> self) {
    ShakeController *shaker = self.Get();
    if (!shaker)
        co_return;
    if (shaker->_delayTime != 0.0f)
        co_await engine::WaitSeconds(shaker->_delayTime);
    // The component may have been destroyed during the delay, so the handle is read again.
    if (!(shaker = self.Get()))
        co_return;
    if (shaker->_loop) {
        // Kept: an interval of 0 shakes every frame.
        while ((shaker = self.Get()) && shaker->isActiveAndEnabled()) {
            shaker->ShakeOnce();
            co_await engine::WaitSeconds(shaker->_intervel);
        }
        co_return;
    }
    // No wait follows, so the first shake of the loop below comes in the same frame as this one.
    if (shaker->_bursts)
        shaker->ShakeOnce();
    // The count is cut to a whole number: a rate of 2.5 over 1.5 s is 3.75, which gives 3 shakes.
    int n = static_cast<int>(shaker->_rateOverTimeMultiplier * shaker->_duration);
    for (int i = 0; i < n; ++i) {
        if (!(shaker = self.Get()))
            co_return;
        shaker->ShakeOnce();
        co_await engine::WaitSeconds(shaker->_intervel);
    }
}
