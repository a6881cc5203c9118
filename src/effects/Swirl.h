#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

// A swirl about the screen's centre (a scene component): every 0.2 s the angle grows by 1 and
// the radius by 0.1 up to 1, then both shrink; below a radius of 0 it switches itself off, ready
// to grow again on the next enable. The material is made on every enable.
class Swirl : public engine::PostEffect {
public:
    std::string shader;
    // Radians at the centre; the radius is in screen heights.
    float angle = 0.0f;
    float radius = 0.1f;

    ~Swirl() override;
    bool isAdd() const { return _isAdd; }

    void OnEnable() override;
    void Update() override;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override;

private:
    std::unique_ptr<engine::Material> _mat;
    float _tick = 0.0f;
    bool _isAdd = true;
};
