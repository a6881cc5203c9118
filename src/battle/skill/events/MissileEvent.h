#pragma once

#include "battle/skill/events/BaseSAEvent.h"

class CharacterEntity;

// Fires missiles from a caster socket: at the player's selection for an own-side caster, else
// at the targets its record's victim rule picks.
class MissileEvent : public BaseSAEvent {
public:
    MissileEvent() : BaseSAEvent(SkillEventType::Missile) {}
    void OnEventStart() override;
    void CreateMissile(CharacterEntity &caster, CharacterEntity *target);
};
