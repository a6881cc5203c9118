#include "battle/animation/BaseState.h"

#include "battle/animation/StateController.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"

void BaseState::Enter(const std::string &clipName) {
    CharacterEntity *owner = entity.Get();
    if (!owner)
        return;
    if (engine::Animator *a = owner->animator.Get())
        a->SetTrigger(clipName);
    // A clip played under a control or during a death leaves the held state; only the death
    // clip itself writes DeadState.
    if (!owner->IsStateHeld() || stateType == StateType::DeadState)
        owner->state = stateType;
}

StateController *BaseState::controller() const {
    CharacterEntity *owner = entity.Get();
    return owner ? owner->stateController.get() : nullptr;
}

float BaseState::FrameTime() {
    return engine::Engine::Current().time().deltaTime();
}
