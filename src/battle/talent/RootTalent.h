#pragma once

#include "battle/talent/BaseTalentNode.h"

// A hit on a player-side character that survives: low on hit points, the character hits harder
// (its rootParam, by level and by how low it is).
class RootTalent : public BaseTalentNode {
public:
    RootTalent() : BaseTalentNode(TalentType::RootTalent) {}

    bool Deal(const TalentModel &model) override;
};
