#pragma once

#include "battle/animation/BaseState.h"

// Standing: re-asserts IdleState every frame, overwriting direct writes of other code.
class IdleState : public BaseState {
public:
    IdleState() : BaseState(StateType::IdleState) {}
    void Update() override;
};
