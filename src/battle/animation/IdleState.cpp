#include "battle/animation/IdleState.h"

#include "battle/entity/CharacterEntity.h"

void IdleState::Update() {
    // A control or a death holds the state; rewriting it each frame would undo them.
    if (CharacterEntity *owner = entity.Get(); owner && !owner->IsStateHeld())
        owner->state = StateType::IdleState;
}
