#pragma once

#include <vector>

#include "data/AttributeBuffItem.h"
#include "data/BaseBuffModel.h"

// Buff kind Attribute: changes one attribute, once or every interval.
class AttributeBuffModel : public BaseBuffModel {
public:
    AttributeBuffModel() : BaseBuffModel(BuffType::Attribute) {}

    float interval = 0.0f;
    // Counts as positive when buffs are removed or cleared by kind.
    bool positive = false;
    // Always exactly one item, created with the record.
    std::vector<AttributeBuffItem> buffItemList = std::vector<AttributeBuffItem>(1);
    BuffAddType buffAddType = BuffAddType::None;
    int max = 0;
};
