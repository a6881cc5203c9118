#pragma once

#include "battle/talent/BaseTalentNode.h"

// An awakening talent that gives its hero kind one special skill chosen by level (skill1 to
// skill4): the load hook replaces the character's special skill list before the skills load.
class AwakeSkillTalentNode : public BaseTalentNode {
public:
    AwakeSkillTalentNode(TalentType type, int s1, int s2, int s3, int s4)
        : BaseTalentNode(type), skill1(s1), skill2(s2), skill3(s3), skill4(s4) {}

    bool Deal(const TalentModel &model) override;

    int skill1 = 0;
    int skill2 = 0;
    int skill3 = 0;
    int skill4 = 0;
};
