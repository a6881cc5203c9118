#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Chooses a point, shows a warning and summons a fighter there. Its action is not written yet:
// firing it does nothing.
class CallEntityEvent : public BaseSAEvent {
public:
    CallEntityEvent() : BaseSAEvent(SkillEventType::CallEntity) {}
    void OnEventStart() override {}
};
