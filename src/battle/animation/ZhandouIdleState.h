#pragma once

#include "battle/animation/BaseState.h"

// The battle stance. No clip classifies as it (battle-idle clips are idle clips), so it is never
// created; it exists for the state table.
class ZhandouIdleState : public BaseState {
public:
    ZhandouIdleState() : BaseState(StateType::ZhandouIdleState) {}
};
