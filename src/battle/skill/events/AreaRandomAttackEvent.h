#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// A rain of random strikes: spawns an AreaRandomAttackEntity at the caster.
class AreaRandomAttackEvent : public BaseSAEvent {
public:
    AreaRandomAttackEvent() : BaseSAEvent(SkillEventType::AreaRandomAttack) {}
    void OnEventStart() override;
};
