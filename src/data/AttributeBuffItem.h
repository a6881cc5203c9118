#pragma once

#include "data/AttributeType.h"

// The attribute change of an attribute buff.
class AttributeBuffItem {
public:
    AttributeType attributeType = AttributeType::MAX_HP_PER;
    int value = 0;
    // The change is undone when the buff ends.
    bool recover = false;
    // Applied once instead of every interval.
    bool once = false;
    // Added to the current value rather than setting it.
    bool isAdd = false;
};
