#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Sets whether the caster can be attacked.
class SetCanBeAttackEvent : public BaseSAEvent {
public:
    SetCanBeAttackEvent() : BaseSAEvent(SkillEventType::SetCanBeAttack) {}
    void OnEventStart() override;
};
