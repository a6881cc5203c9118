#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

// A drop icon (talent stone or medal) flying from a killed enemy to its counter in the top bar:
// one second of flight (x linear, y eased by posCurve), then it rests until duration and goes.
class TianfushiCom : public engine::Component {
public:
    float duration = 0.0f;
    engine::AnimationCurve posCurve = engine::AnimationCurve::Linear();

    // Start and end points on the canvas (anchored positions).
    void Init(const engine::Vector2 &pos1, const engine::Vector2 &pos2);

    void Update() override;

private:
    engine::Vector2 _pos1;
    engine::Vector2 _pos2;
    float _tick = 0.0f;
    engine::Handle<engine::RectTransform> _rectTransform;
};
