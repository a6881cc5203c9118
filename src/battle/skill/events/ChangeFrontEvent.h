#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Brings the caster to the front row for a time, then back. Its action is not written yet: firing
// it does nothing.
class ChangeFrontEvent : public BaseSAEvent {
public:
    ChangeFrontEvent() : BaseSAEvent(SkillEventType::ChangeFront) {}
    void OnEventStart() override {}
};
