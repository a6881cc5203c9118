#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Swaps the caster's normal and special skill lists for a time. Its action is not written yet:
// firing it does nothing.
class ChangeSkillEvent : public BaseSAEvent {
public:
    ChangeSkillEvent() : BaseSAEvent(SkillEventType::ChangeSkill) {}
    void OnEventStart() override {}
};
