#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// Moves its object from where it first stood to targetTransform along curve after delayTime,
// each time it is enabled (or on StartMove); disabling snaps it back.
class UIMoveControl : public engine::Component {
public:
    engine::Handle<engine::Transform> targetTransform;
    float delayTime = 0.0f;
    float duration = 0.0f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void StartMove();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Sequence Move();

    engine::Vector3 _startPosition;
    bool _started = false;
    engine::SequenceHandle _cor;
};
