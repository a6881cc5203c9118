#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"

// The line renderers of a beam. The laser attack draws its chain through SetPosition and
// ClearPosition; every frame the controller writes the tint's alpha and scrolls the beam's mask
// and distortion textures by speed x frame time.
class LaserController : public engine::Component {
public:
    // Sets point index on every line, growing a line that has fewer points.
    void SetPosition(int index, const engine::Vector3 &position);
    // Every line back to two points.
    void ClearPosition();
    // The material step of one frame of dt seconds.
    void UpdateMaterials(float deltaTime);

    void Update() override;

    std::vector<engine::Handle<engine::LineRenderer>> lineRendererList;
    // Texture scroll speed.
    float speed = 1.0f;

private:
    engine::Color _ColorBuffer = engine::Color::White();
    float _FadeIn = 1.0f;
    engine::Vector2 _Offset2 = engine::Vector2::Zero();
    engine::Vector2 _Offset1 = engine::Vector2::Zero();
};
