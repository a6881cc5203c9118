#include "battle/animation/MoveState.h"

#include "battle/entity/CharacterEntity.h"

void MoveState::Update() {
    if (CharacterEntity *owner = entity.Get())
        owner->state = StateType::MoveState;
}
