#pragma once

#include "battle/animation/BaseState.h"

// Walking: re-asserts MoveState every frame.
class MoveState : public BaseState {
public:
    MoveState() : BaseState(StateType::MoveState) {}
    void Update() override;
};
