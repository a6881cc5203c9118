#include "data/GameLevelModel.h"

void GameLevelModel::Start() {
    for (LevelModel &level : levelModelList)
        for (RoundModel &round : level.roundList)
            for (EnemyModel &enemy : round.enemyList)
                if (enemy.enemyType == kStandInEnemyType)
                    enemy.enemyType = 0;
}

const LevelModel *GameLevelModel::FindLevel(int levelID) const {
    // The first match wins; the pointer leads into levelModelList, so changing that list can
    // invalidate it.
    for (const LevelModel &level : levelModelList)
        if (level.levelID == levelID)
            return &level;
    return nullptr;
}
