/*
 * Supplies the steps for loading the enemy table: make an empty row, file a filled one, and empty
 * both static maps.
 */
#include "data/EnemyLevelProperyConfigLoader.h"

#include "data/EnemyLevelPropertyConfig.h"

std::unique_ptr<ConfigBaseData> EnemyLevelProperyConfigLoader::CreateRow() const { return std::make_unique<EnemyLevelPropertyConfig>(); }

void EnemyLevelProperyConfigLoader::ClearRows() {
    EnemyLevelPropertyConfig::propertyDic.clear();
    // File only appends here, so rows left from an earlier load would be listed twice.
    EnemyLevelPropertyConfig::sceneMap.clear();
}

void EnemyLevelProperyConfigLoader::FileRow(std::unique_ptr<ConfigBaseData> row) {
    // The unchecked cast relies on the row coming from CreateRow. Ownership passes from the unique
    // pointer to a shared one, since both maps hold the row.
    EnemyLevelPropertyConfig::File(std::shared_ptr<EnemyLevelPropertyConfig>(static_cast<EnemyLevelPropertyConfig *>(row.release())));
}
