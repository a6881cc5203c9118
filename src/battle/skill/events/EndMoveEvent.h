#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Stops the caster moving during the skill.
class EndMoveEvent : public BaseSAEvent {
public:
    EndMoveEvent() : BaseSAEvent(SkillEventType::EndMove) {}
    void OnEventStart() override;
};
