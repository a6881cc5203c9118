#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"

// A coin pop on object templates: from zero it scales and turns along its curves for a random
// 0.3 to 0.7 s, rests until duration, then is destroyed (unless needToDestory is cleared).
class JinbiCom : public engine::Component {
public:
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear();
    engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear();
    float duration = 0.0f;
    bool needToDestory = true;

    float curveDuration() const { return _curveDuration; }

    void OnEnable() override;
    void Update() override;

private:
    float _tick = 0.0f;
    float _curveDuration = 0.0f;
};
