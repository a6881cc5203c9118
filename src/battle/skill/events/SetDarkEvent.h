#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Darkens and freezes every other entity and enlarges the caster.
class SetDarkEvent : public BaseSAEvent {
public:
    SetDarkEvent() : BaseSAEvent(SkillEventType::SetDark) {}
    void OnEventStart() override;
};
