#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 102.
class FLZSAwakeTalent : public AwakeSkillTalentNode {
public:
    FLZSAwakeTalent() : AwakeSkillTalentNode(TalentType::FLZSAwakeTalent, 10204, 10205, 10206, 10207) {}
};
