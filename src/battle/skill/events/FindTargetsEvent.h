#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Refills the caster's target list.
class FindTargetsEvent : public BaseSAEvent {
public:
    FindTargetsEvent() : BaseSAEvent(SkillEventType::FindTarget) {}
    void OnEventStart() override;
};
