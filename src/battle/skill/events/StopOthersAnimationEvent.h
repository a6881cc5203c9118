#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Freezes the animation of every other entity and enlarges the caster.
class StopOthersAnimationEvent : public BaseSAEvent {
public:
    StopOthersAnimationEvent() : BaseSAEvent(SkillEventType::StopOthersAnimation) {}
    void OnEventStart() override;
};
