#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Sets whether the caster can be attacked. Its action is not written yet: firing it does nothing.
class SetCanBeAttackEvent : public BaseSAEvent {
public:
    SetCanBeAttackEvent() : BaseSAEvent(SkillEventType::SetCanBeAttack) {}
    void OnEventStart() override {}
};
