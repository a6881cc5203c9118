#pragma once

#include "battle/talent/BuffTalentNode.h"

// A crit by a player-side attacker gives the defender this talent's buff.
class CritSlowTalent : public BuffTalentNode {
public:
    CritSlowTalent() : BuffTalentNode(TalentType::CritSlowTalent, 20010, 20011, 20012, 20013, true) {}
};
