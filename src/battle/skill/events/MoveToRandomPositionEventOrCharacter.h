#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Hops the caster to a random point or beside a character. Its action is not written yet: firing it
// does nothing.
class MoveToRandomPositionEventOrCharacter : public BaseSAEvent {
public:
    MoveToRandomPositionEventOrCharacter() : BaseSAEvent(SkillEventType::MoveToRandomPosition) {}
    void OnEventStart() override {}
};
