#pragma once

#include "battle/talent/BaseTalentNode.h"

// How many enemies one defender may attract. Kept: no hook calls it, so it has no effect in a
// battle.
class SneerTalent : public BaseTalentNode {
public:
    SneerTalent() : BaseTalentNode(TalentType::SneerTalent) {}

    bool Deal(const TalentModel &model) override;
};
