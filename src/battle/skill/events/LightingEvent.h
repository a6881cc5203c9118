#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Chains lightning over a set of targets, rolling buffs on each strike. Its action is not written
// yet: firing it does nothing.
class LightingEvent : public BaseSAEvent {
public:
    LightingEvent() : BaseSAEvent(SkillEventType::Lighting) {}
    void OnEventStart() override {}
};
