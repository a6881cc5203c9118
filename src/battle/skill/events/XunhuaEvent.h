#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Replaces the caster's target by a tamed fighter of the same kind. Its action is not written yet:
// firing it does nothing.
class XunhuaEvent : public BaseSAEvent {
public:
    XunhuaEvent() : BaseSAEvent(SkillEventType::Xunhua) {}
    void OnEventStart() override {}
};
