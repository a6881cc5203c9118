#pragma once

#include <vector>

#include "data/BaseBuffModel.h"

// Buff kind Clear: removes buffs from the holder.
class ClearBuffModel : public BaseBuffModel {
public:
    ClearBuffModel() : BaseBuffModel(BuffType::Clear) {}

    std::vector<int> clearBuffIDList;
};
