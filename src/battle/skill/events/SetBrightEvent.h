#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Undoes the darkening of SetDarkEvent.
class SetBrightEvent : public BaseSAEvent {
public:
    SetBrightEvent() : BaseSAEvent(SkillEventType::SetBright) {}
    void OnEventStart() override;
};
