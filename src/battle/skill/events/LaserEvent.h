#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Fires a laser: spawns a LaserEntity at a caster socket.
class LaserEvent : public BaseSAEvent {
public:
    LaserEvent() : BaseSAEvent(SkillEventType::Laser) {}
    void OnEventStart() override;
};
