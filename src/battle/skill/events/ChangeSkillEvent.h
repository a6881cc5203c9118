#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Swaps the caster's normal and special skill lists for a time.
class ChangeSkillEvent : public BaseSAEvent {
public:
    ChangeSkillEvent() : BaseSAEvent(SkillEventType::ChangeSkill) {}
    void OnEventStart() override;
};
