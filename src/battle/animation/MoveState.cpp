#include "battle/animation/MoveState.h"

#include "battle/entity/CharacterEntity.h"

void MoveState::Update() {
    // A control or a death holds the state; rewriting it each frame would undo them.
    if (CharacterEntity *owner = entity.Get(); owner && !owner->IsStateHeld())
        owner->state = StateType::MoveState;
}
