#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Switches the caster between its shielded and shield-broken bodies. Its action is not written yet:
// firing it does nothing.
class ChangeBodyEvent : public BaseSAEvent {
public:
    ChangeBodyEvent() : BaseSAEvent(SkillEventType::ChangeBody) {}
    void OnEventStart() override {}
};
