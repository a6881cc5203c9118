#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

// Turns the whole picture about the screen's centre by twistAngle radians (a scene component).
class Twist : public engine::PostEffect {
public:
    std::string shader;
    float twistAngle = 0.0f;

    ~Twist() override;

    void Start() override;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override;

private:
    std::unique_ptr<engine::Material> _mat;
};
