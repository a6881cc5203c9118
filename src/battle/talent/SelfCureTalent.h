#pragma once

#include "battle/talent/BaseTalentNode.h"

// Battle start: the share of their hit points idle guards heal per second.
class SelfCureTalent : public BaseTalentNode {
public:
    SelfCureTalent() : BaseTalentNode(TalentType::SelfCureTalent) {}

    bool Deal(const TalentModel &model) override;
};
