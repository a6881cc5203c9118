#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Kills the crystal. Its action is not written yet: firing it does nothing.
class KillShuijingEvent : public BaseSAEvent {
public:
    KillShuijingEvent() : BaseSAEvent(SkillEventType::KillShuijing) {}
    void OnEventStart() override {}
};
