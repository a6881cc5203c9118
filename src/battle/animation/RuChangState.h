#pragma once

#include "battle/animation/BaseState.h"

// The entrance clip: once it has run, the queue's next clip (idle) plays.
class RuChangState : public BaseState {
public:
    RuChangState() : BaseState(StateType::RuChangState) {}
    void Enter(const std::string &clipName) override;
    // The current clip's length is read every frame.
    void Update() override;

private:
    float _tick = 0.0f;
};
