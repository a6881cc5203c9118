#pragma once

#include "data/BaseTaskModel.h"

// Done after a number of kills: tamed enemies, kills on a difficulty, or kills of one enemy type.
class KillEnemyTaskModel : public BaseTaskModel {
public:
    KillEnemyTaskModel() : BaseTaskModel(TaskType::KILL_ENEMY) {}

    int diff = 0;
    bool isXunhua = false;
    bool isKillCount = false;
    int enemyId = 0;
    int killCount = 0;
};
