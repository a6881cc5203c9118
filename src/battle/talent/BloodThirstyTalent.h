#pragma once

#include "battle/talent/BuffTalentNode.h"

// A kill by a player-side character gives the killer this talent's buff, after FightingTalent.
// Kept: level 4 gives the level-3 buff 20032.
class BloodThirstyTalent : public BuffTalentNode {
public:
    BloodThirstyTalent() : BuffTalentNode(TalentType::BloodThirstyTalent, 20030, 20031, 20032, 20032, true) {}
};
