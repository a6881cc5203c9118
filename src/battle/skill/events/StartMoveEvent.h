#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Lets the caster move during the skill at a given speed. Its action is not written yet: firing it
// does nothing.
class StartMoveEvent : public BaseSAEvent {
public:
    StartMoveEvent() : BaseSAEvent(SkillEventType::StartMove) {}
    void OnEventStart() override {}
};
