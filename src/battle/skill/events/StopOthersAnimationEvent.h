#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Freezes the animation of every other entity and enlarges the caster. Its action is not written
// yet: firing it does nothing.
class StopOthersAnimationEvent : public BaseSAEvent {
public:
    StopOthersAnimationEvent() : BaseSAEvent(SkillEventType::StopOthersAnimation) {}
    void OnEventStart() override {}
};
