#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Strikes the next target of the caster's target list with effect, flight and hit. Its action is
// not written yet: firing it does nothing.
class AttackByTurnEvent : public BaseSAEvent {
public:
    AttackByTurnEvent() : BaseSAEvent(SkillEventType::AttackByTurn) {}
    void OnEventStart() override {}
};
