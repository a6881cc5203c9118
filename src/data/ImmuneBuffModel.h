#pragma once

#include "data/BaseBuffModel.h"

// Buff kind Immune: the holder is immune to one kind of effect.
class ImmuneBuffModel : public BaseBuffModel {
public:
    ImmuneBuffModel() : BaseBuffModel(BuffType::Immune) {}

    bool once = false;
    ImmuneType immuneType = ImmuneType::Control;
};
