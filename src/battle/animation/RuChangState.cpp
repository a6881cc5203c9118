/*
 * Times the entrance from Enter and asks the controller to switch once the current clip's length
 * has passed; without an animator it only counts on.
 */
#include "battle/animation/RuChangState.h"

#include "battle/animation/StateController.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/anim/Animator.h"

void RuChangState::Enter(const std::string &clipName) {
    BaseState::Enter(clipName);
    _tick = 0.0f;
}

void RuChangState::Update() {
    CharacterEntity *owner = entity.Get();
    engine::Animator *a = owner ? owner->animator.Get() : nullptr;
    if (a && a->currentClipLength() < _tick)
        if (StateController *states = controller())
            states->Switch();
    _tick += FrameTime();
}
