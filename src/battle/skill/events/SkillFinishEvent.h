#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Ends the skill's cooldown at once (how a skill with cd 0 is released), then runs the hero's
// hook when the caster is the hero.
class SkillFinishEvent : public BaseSAEvent {
public:
    SkillFinishEvent() : BaseSAEvent(SkillEventType::SkillFinish) {}
    void OnEventStart() override;
};
