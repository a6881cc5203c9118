#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Gives each listed buff to its target group. Its action is not written yet: firing it does
// nothing.
class AddBuffEvent : public BaseSAEvent {
public:
    AddBuffEvent() : BaseSAEvent(SkillEventType::AddBuff) {}
    void OnEventStart() override {}
};
