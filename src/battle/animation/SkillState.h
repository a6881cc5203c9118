#pragma once

#include "battle/animation/BaseState.h"

// Casting: the skill runtime returns the character to idle when the skill ends.
class SkillState : public BaseState {
public:
    SkillState() : BaseState(StateType::SkillState) {}
    void Enter(const std::string &clipName) override;

private:
    float _tick = 0.0f;
};
