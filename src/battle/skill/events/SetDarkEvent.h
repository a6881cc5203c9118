#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Darkens and freezes every other entity and enlarges the caster. Its action is not written yet:
// firing it does nothing.
class SetDarkEvent : public BaseSAEvent {
public:
    SetDarkEvent() : BaseSAEvent(SkillEventType::SetDark) {}
    void OnEventStart() override {}
};
