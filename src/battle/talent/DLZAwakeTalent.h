#pragma once

#include "battle/talent/BaseTalentNode.h"

// The awakening talent of hero kind 101: the chance that an enemy can be tamed.
class DLZAwakeTalent : public BaseTalentNode {
public:
    DLZAwakeTalent() : BaseTalentNode(TalentType::DLZAwakeTalent) {}

    bool Deal(const TalentModel &model) override;
};
