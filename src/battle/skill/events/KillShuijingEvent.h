#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Kills the crystal.
class KillShuijingEvent : public BaseSAEvent {
public:
    KillShuijingEvent() : BaseSAEvent(SkillEventType::KillShuijing) {}
    void OnEventStart() override;
};
