#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 400.
class LRAwakeTalent : public AwakeSkillTalentNode {
public:
    LRAwakeTalent() : AwakeSkillTalentNode(TalentType::LRAwakeTalent, 20507, 20508, 20509, 20510) {}
};
