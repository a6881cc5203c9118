#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

namespace engine {

// A simple particle emitter: particles leave the object in a cone around its up axis, live
// startLifetime seconds, fall with gravity and fade out. It emits rateOverTime per second and
// burstCount at once when a cycle starts; a looping system restarts its cycle after duration.
// Enabling it (again) restarts it from the beginning when playOnAwake is set. Particles live in
// world space and draw as the sprite (or a square when none is set). Scaled game time.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    Color startColor = Color::White();
    float rateOverTime = 10.0f;
    int burstCount = 0;
    float gravity = 0.0f;
    float coneAngle = 25.0f;
    int maxParticles = 1000;
    bool fadeOut = true;
    std::string sprite;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear() { _particles.clear(); }
    bool isPlaying() const { return _playing; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle> &particles() const { return _particles; }
    // Advances the simulation (Update calls it with the frame's scaled delta).
    void Simulate(float delta);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    unsigned long long enableSequence() const { return _enableSequence; }

private:
    template <class T> friend class RenderList;
    void Emit(int count);

    std::vector<Particle> _particles;
    Random _random{0x9a271c1eu};
    float _cycleTime = 0.0f;
    float _emitCarry = 0.0f;
    bool _playing = false;
    bool _burstDone = false;
    size_t _renderListIndex = static_cast<size_t>(-1);
    unsigned long long _enableSequence = 0;
};

} // namespace engine
