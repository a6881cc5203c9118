#pragma once

#include "battle/talent/BaseTalentNode.h"

// Battle start: the factor of every skill cooldown.
class CDCoolDownTalent : public BaseTalentNode {
public:
    CDCoolDownTalent() : BaseTalentNode(TalentType::CDCoolDownTalent) {}

    bool Deal(const TalentModel &model) override;
};
