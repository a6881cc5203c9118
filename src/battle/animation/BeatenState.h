#pragma once

#include "battle/animation/BaseState.h"

// A hit clip: once the clip has run, the queue's next clip (idle) plays.
class BeatenState : public BaseState {
public:
    BeatenState() : BaseState(StateType::BeatenState) {}
    // The length is read from the clip the animator plays when the state is entered.
    void Enter(const std::string &clipName) override;
    void Update() override;

private:
    float _backDuration = 0.0f;
    float _tick = 0.0f;
    float _length = 0.0f;
};
