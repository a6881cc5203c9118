#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 200.
class GSAwakeTalent : public AwakeSkillTalentNode {
public:
    GSAwakeTalent() : AwakeSkillTalentNode(TalentType::GSAwakeTalent, 20007, 20008, 20009, 20010) {}
};
