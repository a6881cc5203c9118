#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Splits the caster into copies at its sockets. Its action is not written yet: firing it does
// nothing.
class DivideBodyEvent : public BaseSAEvent {
public:
    DivideBodyEvent() : BaseSAEvent(SkillEventType::DivideBody) {}
    void OnEventStart() override {}
};
