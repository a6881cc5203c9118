#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Shows an effect on a caster socket, placed by the caster's mirroring. Its action is not written
// yet: firing it does nothing.
class EffectEvent : public BaseSAEvent {
public:
    EffectEvent() : BaseSAEvent(SkillEventType::Effect) {}
    void OnEventStart() override {}
};
