#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 401.
class LQSAwakeTalent : public AwakeSkillTalentNode {
public:
    LQSAwakeTalent() : AwakeSkillTalentNode(TalentType::LQSAwakeTalent, 20608, 20609, 20610, 20611) {}
};
