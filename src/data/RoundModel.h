#pragma once

#include <vector>

#include "data/EnemyModel.h"

// One round (wave) of a level: its enemies in spawn order.
class RoundModel {
public:
    std::vector<EnemyModel> enemyList;
    // Nothing in the game reads it.
    float showNextBtnTime = 30.0f;
};
