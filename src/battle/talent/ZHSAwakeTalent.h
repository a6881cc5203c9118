#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 301.
class ZHSAwakeTalent : public AwakeSkillTalentNode {
public:
    ZHSAwakeTalent() : AwakeSkillTalentNode(TalentType::ZHSAwakeTalent, 20705, 20706, 20707, 20708) {}
};
