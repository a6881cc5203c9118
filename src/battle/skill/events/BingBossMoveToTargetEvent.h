#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Hides the caster while a warning marker hunts a hero, then lands on it. Its action is not written
// yet: firing it does nothing.
class BingBossMoveToTargetEvent : public BaseSAEvent {
public:
    BingBossMoveToTargetEvent() : BaseSAEvent(SkillEventType::BingBossMoveToTarget) {}
    void OnEventStart() override {}
};
