#pragma once

#include <vector>

#include "battle/skill/events/BaseSAEvent.h"

// Gives each listed buff to its target group: the caster's opponents or friends, itself, its
// target, or the player's weakest, front or back members (those three always from the player's
// side, whoever casts).
class AddBuffEvent : public BaseSAEvent {
public:
    AddBuffEvent() : BaseSAEvent(SkillEventType::AddBuff) {}
    void OnEventStart() override;

    // The candidate with the fewest hit points above 0, the crystal left out; the first of the
    // list when none is lower; null for an empty list.
    static CharacterEntity *GetMinHpCharacter(const std::vector<CharacterEntity *> &list);
};
