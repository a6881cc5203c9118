#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 300.
class BMFSAwakeTalent : public AwakeSkillTalentNode {
public:
    BMFSAwakeTalent() : AwakeSkillTalentNode(TalentType::BMFSAwakeTalent, 20205, 20206, 20207, 20208) {}
};
