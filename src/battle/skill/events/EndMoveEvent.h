#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Stops the caster moving during the skill. Its action is not written yet: firing it does nothing.
class EndMoveEvent : public BaseSAEvent {
public:
    EndMoveEvent() : BaseSAEvent(SkillEventType::EndMove) {}
    void OnEventStart() override {}
};
