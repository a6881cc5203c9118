/*
 * Enters a cast through the base state, zeroing the tick.
 */
#include "battle/animation/SkillState.h"

void SkillState::Enter(const std::string &clipName) {
    BaseState::Enter(clipName);
    _tick = 0.0f;
}
