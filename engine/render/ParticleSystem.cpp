/*
 * Simulate moves and ages the live particles, drops the expired ones and then, while the system
 * plays, emits the burst and the steady stream. Play and Stop only set the state that Simulate
 * reads on its next step. Disabling takes the system off the RenderList and empties it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/mathf.h"
#include "engine/render/RenderList.h"

namespace engine {

void ParticleSystem::Play() {
    _playing = true;
    // Negative time is the delay: emission waits until Simulate has brought it up to zero.
    _cycleTime = -startDelay;
    _emitCarry = 0.0f;
    _burstDone = false;
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::OnEnable() {
    RenderList<ParticleSystem>::Add(this);
    _particles.clear();
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    RenderList<ParticleSystem>::Remove(this);
    _particles.clear();
    _playing = false;
}

void ParticleSystem::Update() {
    Simulate(scene().time().deltaTime());
}

void ParticleSystem::Simulate(float delta) {
    if (delta < 0.0f)
        delta = 0.0f;
    for (Particle &p : _particles) {
        p.age += delta;
        p.velocity.y -= gravity * delta;
        p.position += p.velocity * delta;
    }
    std::erase_if(_particles, [](const Particle &p) { return p.age >= p.lifetime; });
    if (!_playing)
        return;
    _cycleTime += delta;
    if (_cycleTime < 0.0f)
        return;
    if (!_burstDone) {
        _burstDone = true;
        Emit(burstCount);
    }
    // The fraction is carried over: at 10 per second and steps of 0.016 s, 0.16 a step reaches
    // 1.12 on the seventh, which emits one and keeps 0.12.
    _emitCarry += rateOverTime * delta;
    int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    Emit(n);
    if (_cycleTime >= duration) {
        if (loop) {
            // Keeps the overshoot, so 5.02 of 5 starts the next cycle at 0.02; the lower bound
            // spares fmod a zero divisor.
            _cycleTime = std::fmod(_cycleTime, std::max(duration, 0.0001f));
            _burstDone = false;
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0)
        return;
    const Transform *t = transform();
    Vector3 origin = t->position();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < std::max(0, maxParticles); ++i) {
        float angle = _random.Range(-coneAngle, coneAngle) * mathf::Deg2Rad;
        Vector3 local(std::sin(angle), std::cos(angle), 0.0f);
        Particle p;
        p.position = origin;
        p.velocity = t->TransformDirection(local) * startSpeed;
        // Kept above zero because drawing divides the age by it.
        p.lifetime = std::max(0.001f, startLifetime);
        p.size = startSize;
        _particles.push_back(p);
    }
}

} // namespace engine
