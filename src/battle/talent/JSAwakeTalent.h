#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 100.
class JSAwakeTalent : public AwakeSkillTalentNode {
public:
    JSAwakeTalent() : AwakeSkillTalentNode(TalentType::JSAwakeTalent, 10004, 10005, 10006, 10007) {}
};
