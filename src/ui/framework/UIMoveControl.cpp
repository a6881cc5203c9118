/*
 * Moves an object from its starting position to a target in a sequence that enabling starts and
 * disabling stops. Start records the starting position once, and Move calls it as well, so
 * whichever runs first sets it and later runs begin from the same place.
 */
#include "ui/framework/UIMoveControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

void UIMoveControl::Start() {
    if (_started)
        return;
    _started = true;
    _startPosition = transform()->position();
}

void UIMoveControl::OnEnable() {
    StartMove();
}

void UIMoveControl::StartMove() {
    if (gameObject()->activeInHierarchy())
        _cor = StartSequence(Move());
}

engine::Sequence UIMoveControl::Move() {
    co_await engine::WaitSeconds(delayTime);
    // The first enable runs before Start: take the start position here when it is not known yet.
    Start();
    engine::Transform *target = targetTransform.Get();
    if (!target)
        co_return;
    // The path is fixed here; a target that moves meanwhile is only met by the final step.
    engine::Vector3 offset = target->position() - _startPosition;
    float elapsed = 0.0f;
    // With a duration of 0 the loop is skipped, so nothing is divided by zero and the object jumps
    // to the target.
    while (elapsed < duration) {
        elapsed += engine::Engine::Current().time().deltaTime();
        transform()->SetPosition(_startPosition + offset * curve.Evaluate(elapsed / duration));
        co_await engine::NextFrame{};
    }
    if (engine::Transform *t = targetTransform.Get())
        transform()->SetPosition(t->position());
}

void UIMoveControl::OnDisable() {
    if (_started)
        transform()->SetPosition(_startPosition);
    _cor.Stop();
}
