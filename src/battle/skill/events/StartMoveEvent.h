#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Lets the caster move during the skill at a given speed.
class StartMoveEvent : public BaseSAEvent {
public:
    StartMoveEvent() : BaseSAEvent(SkillEventType::StartMove) {}
    void OnEventStart() override;
};
