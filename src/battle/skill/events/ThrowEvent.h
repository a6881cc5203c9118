#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Throws an object along curves at the target, hitting it or spawning an enemy at the end. Its
// action is not written yet: firing it does nothing.
class ThrowEvent : public BaseSAEvent {
public:
    ThrowEvent() : BaseSAEvent(SkillEventType::Throw) {}
    void OnEventStart() override {}
};
