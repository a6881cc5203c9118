#pragma once

#include "battle/entity/EntityModel.h"

// The spawn record of a camp.
class HallModel : public EntityModel {
public:
    int hp = 0;
    bool isEnemy = false;
    float radius = 0.0f;
};
