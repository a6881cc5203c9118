#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

// Shakes the main camera when its effect object is enabled: once, or (isParticle) in step with
// the particle system on its object: after its start delay, once for a burst and then once per
// emitted particle, or every interval for as long as the object stays enabled when it loops.
class ShakeController : public engine::Component {
public:
    bool isParticle = false;
    int numberOfShakes = 0;
    float distance = 0.0f;
    float speed = 0.0f;
    engine::Vector3 rotationAmount;

    // The particle system's settings as read when it first starts (all 0 without one).
    float particleDuration() const { return _duration; }
    float interval() const { return _intervel; }
    int shakesAsked() const { return _shakesAsked; }

    void OnEnable() override;

private:
    static engine::Sequence ShakeSequence(engine::Handle<ShakeController> self);
    void ReadParticleSystem();
    void ShakeOnce();

    float _duration = 0.0f;
    float _rateOverTimeMultiplier = 0.0f;
    float _intervel = 0.0f;
    float _delayTime = 0.0f;
    bool _loop = false;
    bool _bursts = false;
    bool _settingsRead = false;
    int _shakesAsked = 0;
};
