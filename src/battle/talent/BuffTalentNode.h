#pragma once

#include "battle/talent/BaseTalentNode.h"

// A talent that gives the hook's character a buff chosen by level (buff1 to buff4), without a
// giver.
class BuffTalentNode : public BaseTalentNode {
public:
    BuffTalentNode(TalentType type, int b1, int b2, int b3, int b4, bool trueOutsideLevels)
        : BaseTalentNode(type), buff1(b1), buff2(b2), buff3(b3), buff4(b4), _trueOutsideLevels(trueOutsideLevels) {}

    bool Deal(const TalentModel &model) override;

    int buff1 = 0;
    int buff2 = 0;
    int buff3 = 0;
    int buff4 = 0;

private:
    // What Deal answers at a level outside 1 to 4.
    bool _trueOutsideLevels = true;
};
