#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Follows the hero for a time, or jumps next to an enemy. Its action is not written yet: firing it
// does nothing.
class MoveToEnemyEvent : public BaseSAEvent {
public:
    MoveToEnemyEvent() : BaseSAEvent(SkillEventType::Move) {}
    void OnEventStart() override {}
};
