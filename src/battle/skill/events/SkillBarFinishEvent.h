#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Lets the player interrupt the running skill.
class SpecialSkillFinishEvent : public BaseSAEvent {
public:
    SpecialSkillFinishEvent() : BaseSAEvent(SkillEventType::SpecialSkillFinish) {}
    void OnEventStart() override;
};
