#pragma once

#include "battle/talent/BuffTalentNode.h"

// A crit by a player-side attacker gives the defender this talent's buff, after CritSlowTalent.
class AddCritTalent : public BuffTalentNode {
public:
    AddCritTalent() : BuffTalentNode(TalentType::AddCritTalent, 20040, 20041, 20042, 20043, true) {}
};
