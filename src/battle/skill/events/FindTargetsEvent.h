#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Refills the caster's target list. Its action is not written yet: firing it does nothing.
class FindTargetsEvent : public BaseSAEvent {
public:
    FindTargetsEvent() : BaseSAEvent(SkillEventType::FindTarget) {}
    void OnEventStart() override {}
};
