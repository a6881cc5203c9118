#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

// Moves a part of an effect from a start point toward an end point and hides it when its time is
// up. Every frame closes the share curve(t / duration) of the remaining gap, so the part reaches
// the end only where the curve is 1. Restarts each time its object is enabled (pooled effects).
class EffectPathController : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

    // The moving part, the start point and the end point.
    engine::Handle<engine::Transform> go;
    engine::Handle<engine::Transform> original;
    engine::Handle<engine::Transform> target;
    // Over 0..1: the share of the remaining way covered per frame.
    engine::AnimationCurve curve;
    float duration = 0.0f;

private:
    float _tick = 0.0f;
};
