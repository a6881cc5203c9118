#pragma once

#include <cstdint>

// The character states; the battle code reads them from CharacterEntity::state. ControlState is
// written by control buffs and held until they end (CharacterEntity::IsStateHeld); WaitState is
// written by nobody; neither has a state class.
enum class StateType : int32_t {
    IdleState = 0,
    ZhandouIdleState = 1,
    MoveState = 2,
    BeatenState = 3,
    SkillState = 4,
    DeadState = 5,
    ControlState = 6,
    WaitState = 7,
    RuChangState = 8,
};
