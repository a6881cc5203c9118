#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// A bodiless melee hit: spawns an AttackEntity riding on the caster's bosom socket.
class AttackEvent : public BaseSAEvent {
public:
    AttackEvent() : BaseSAEvent(SkillEventType::Attack) {}
    void OnEventStart() override;
};
