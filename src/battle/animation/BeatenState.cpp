/*
 * Times a hit clip: Enter zeroes the clock and notes the clip's length, and Update asks the
 * controller for the next clip once the clock has passed it.
 */
#include "battle/animation/BeatenState.h"

#include "battle/animation/StateController.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/anim/Animator.h"

void BeatenState::Enter(const std::string &clipName) {
    BaseState::Enter(clipName);
    _tick = 0.0f;
    CharacterEntity *owner = entity.Get();
    engine::Animator *a = owner ? owner->animator.Get() : nullptr;
    _length = a ? a->currentClipLength() : 0.0f;
}

void BeatenState::Update() {
    if (_tick > _length)
        if (StateController *states = controller())
            states->Switch();
    _tick += FrameTime();
}
