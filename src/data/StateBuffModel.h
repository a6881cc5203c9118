#pragma once

#include <string>

#include "data/BaseBuffModel.h"

// Buff kind State: puts the holder in a state, playing a clip while it lasts.
class StateBuffModel : public BaseBuffModel {
public:
    StateBuffModel() : BaseBuffModel(BuffType::State) {}

    std::string animation;
    StateBuffType stateBuffType = StateBuffType::Control;
    // In the file only for DamageAddBlood; nothing in the game reads it.
    int addBloodPercent = 0;
};
