#pragma once

#include "battle/talent/BuffTalentNode.h"

// A kill by a player-side character gives the killer this talent's buff. It answers false at a
// level outside 1 to 4, unlike the other buff talents.
class FightingTalent : public BuffTalentNode {
public:
    FightingTalent() : BuffTalentNode(TalentType::FightingTalent, 20020, 20021, 20022, 20023, false) {}
};
