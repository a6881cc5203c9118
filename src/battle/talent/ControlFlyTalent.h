#pragma once

#include "battle/talent/BaseTalentNode.h"

// Battle start: the buff a flying enemy gets when the kind-201 hero hits it.
class ControlFlyTalent : public BaseTalentNode {
public:
    static constexpr std::array<int, 4> kBuffIds = {20110, 20111, 20112, 20113};

    ControlFlyTalent() : BaseTalentNode(TalentType::ControlFlyTalent) {}

    bool Deal(const TalentModel &model) override;
};
