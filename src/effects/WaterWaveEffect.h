#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

// A ripple spreading from a screen point (a scene component; nothing in the game calls it). The
// material is made on every enable; a held pointer restarts the ripple under it.
class WaterWaveEffect : public engine::PostEffect {
public:
    std::string shader;
    float distanceFactor = 60.0f;
    float timeFactor = -30.0f;
    float totalFactor = 1.0f;
    float waveWidth = 0.3f;
    float waveSpeed = 0.3f;
    // Game time in seconds.
    float waveStartTime = 0.0f;
    // Fractions of the screen's width and height (the fourth value of the original is always 0).
    engine::Vector3 startPos = {0.5f, 0.5f, 0.0f};

    ~WaterWaveEffect() override;
    // Restarts the ripple at a screen point (pixels) and enables the component.
    void StartWave(const engine::Vector2 &position);

    void OnEnable() override;
    void Update() override;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override;

private:
    std::unique_ptr<engine::Material> _material;
};
