/*
 * Runs a short scale and yaw animation from one clock. OnEnable restarts the clock at zero scale,
 * and Update samples both curves at the same fraction of the drawn length.
 */
#include "effects/JinbiCom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

void JinbiCom::OnEnable() {
    _tick = 0.0f;
    _curveDuration = engine::Engine::Current().random().Range(0.3f, 0.7f);
    transform()->SetLocalScale(engine::Vector3::Zero());
}

void JinbiCom::Update() {
    _tick += engine::Engine::Current().time().deltaTime();
    if (_tick <= duration && _tick <= _curveDuration) {
        float u = _tick / _curveDuration;
        float s = scaleCurve.Evaluate(u);
        transform()->SetLocalScale({s, s, s});
        // Curve value 0 gives a yaw of -90 degrees, 0.5 gives -45 and 1 gives 0.
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, rotationCurve.Evaluate(u) * 90.0f - 90.0f, 0.0f));
    } else if (_tick > duration && needToDestory) {
        scene().Destroy(gameObject());
    }
}
