#pragma once

#include <memory>
#include <vector>

#include "data/BaseBuffModel.h"
#include "data/HaloBuffItem.h"
#include "data/RoundShape.h"

// Buff kind Halo: every interval, hands buffs to characters inside an area around the holder.
class HaloBuffModel : public BaseBuffModel {
public:
    HaloBuffModel() : BaseBuffModel(BuffType::Halo) {}

    float interval = 0.0f;
    // Never empty: a new record holds a round shape of radius 0.
    std::unique_ptr<BaseShapeInfo> areaShapeInfo = std::make_unique<RoundShape>();
    std::vector<HaloBuffItem> haloBuffItemList;
};
