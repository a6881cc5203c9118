#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 501.
class QLFSAwakeTalent : public AwakeSkillTalentNode {
public:
    QLFSAwakeTalent() : AwakeSkillTalentNode(TalentType::QLFSAwakeTalent, 20405, 20406, 20407, 20408) {}
};
