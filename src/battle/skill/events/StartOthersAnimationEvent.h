#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Undoes StopOthersAnimationEvent. Its action is not written yet: firing it does nothing.
class StartOthersAnimationEvent : public BaseSAEvent {
public:
    StartOthersAnimationEvent() : BaseSAEvent(SkillEventType::StartOthersAnimation) {}
    void OnEventStart() override {}
};
