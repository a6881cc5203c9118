/*
 * Pairs the StartOthersAnimation event type with a start hook that needs no record.
 */
#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Undoes StopOthersAnimationEvent.
class StartOthersAnimationEvent : public BaseSAEvent {
public:
    StartOthersAnimationEvent() : BaseSAEvent(SkillEventType::StartOthersAnimation) {}
    void OnEventStart() override;
};
