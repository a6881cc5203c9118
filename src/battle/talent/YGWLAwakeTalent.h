#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 500.
class YGWLAwakeTalent : public AwakeSkillTalentNode {
public:
    YGWLAwakeTalent() : AwakeSkillTalentNode(TalentType::YGWLAwakeTalent, 20305, 20306, 20307, 20308) {}
};
