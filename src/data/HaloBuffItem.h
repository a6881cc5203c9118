#pragma once

#include "data/skillTypes.h"

// One buff a halo hands to characters inside it.
class HaloBuffItem {
public:
    TargetType targetType = TargetType::enemy;
    int targetNumber = 0;
    int buffID = 0;
};
