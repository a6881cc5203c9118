#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Undoes the darkening of SetDarkEvent. Its action is not written yet: firing it does nothing.
class SetBrightEvent : public BaseSAEvent {
public:
    SetBrightEvent() : BaseSAEvent(SkillEventType::SetBright) {}
    void OnEventStart() override {}
};
