#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Changes the caster's animation speed for a time. Its action is not written yet: firing it does
// nothing.
class SlowAnimationEvent : public BaseSAEvent {
public:
    SlowAnimationEvent() : BaseSAEvent(SkillEventType::SlowAnimation) {}
    void OnEventStart() override {}
};
