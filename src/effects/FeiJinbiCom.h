#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// A coin that waits a random moment (invisible), flies to target along curve1 and, with flyBack,
// on to target2 along curve2 until flyDuration2 (counted from the start), spinning all the while;
// then its object goes inactive. Disabled, it goes back to where it started.
class FeiJinbiCom : public engine::Component {
public:
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> target2;
    engine::AnimationCurve curve1;
    engine::AnimationCurve curve2;
    float flyDuration1 = 0.0f;
    float flyDuration2 = 0.0f;
    bool flyBack = true;

    float wait() const { return _wait; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool FirstLegOk();
    bool SecondLegOk();

    float _tick = 0.0f;
    float _wait = 0.0f;
    engine::Vector3 _originalPosition;
    engine::Vector3 _originalScale = engine::Vector3::One();
    bool _started = false;
    // One line per coin, whichever leg is bad.
    bool _reported = false;
};
