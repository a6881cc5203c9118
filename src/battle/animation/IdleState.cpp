#include "battle/animation/IdleState.h"

#include "battle/entity/CharacterEntity.h"

void IdleState::Update() {
    if (CharacterEntity *owner = entity.Get())
        owner->state = StateType::IdleState;
}
