#pragma once

#include "data/BaseBuffModel.h"

// Buff kind Shield: absorbs damage, optionally returning it.
class ShieldBuffModel : public BaseBuffModel {
public:
    ShieldBuffModel() : BaseBuffModel(BuffType::Shield) {}

    // Shield amount; a percentage when isPrecent.
    float hp = 0.0f;
    int max = 0;
    bool isPrecent = true;
    bool isReboundDamage = false;
};
