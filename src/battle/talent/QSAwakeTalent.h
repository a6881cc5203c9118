#pragma once

#include "battle/talent/AwakeSkillTalentNode.h"

// The awakening talent of hero kind 201.
class QSAwakeTalent : public AwakeSkillTalentNode {
public:
    QSAwakeTalent() : AwakeSkillTalentNode(TalentType::QSAwakeTalent, 20114, 20115, 20116, 20117) {}
};
