#pragma once

#include "battle/talent/BaseTalentNode.h"

// The hero's clear or a guard's death during a battle: a chance by level that the character
// revives (a sequence on Main); true when it does.
class RebirthTalent : public BaseTalentNode {
public:
    RebirthTalent() : BaseTalentNode(TalentType::RebirthTalent) {}

    bool Deal(const TalentModel &model) override;
};
