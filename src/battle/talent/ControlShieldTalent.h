#pragma once

#include "battle/talent/BaseTalentNode.h"

// Battle start: the chance that a shielded enemy hit by the kind-400 hero gets buff 10025.
class ControlShieldTalent : public BaseTalentNode {
public:
    ControlShieldTalent() : BaseTalentNode(TalentType::ControlShieldTalent) {}

    bool Deal(const TalentModel &model) override;
};
