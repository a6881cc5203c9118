/*
 * Makes, files and clears the level rows; filing keeps just the level id under its scene, so the
 * row object is freed right afterwards.
 */
#include "data/GameLevelConfigLoader.h"

#include "data/GameLevelConfig.h"

std::unique_ptr<ConfigBaseData> GameLevelConfigLoader::CreateRow() const { return std::make_unique<GameLevelConfig>(); }

void GameLevelConfigLoader::ClearRows() {
    GameLevelConfig::dataMap.clear();
}

void GameLevelConfigLoader::FileRow(std::unique_ptr<ConfigBaseData> row) {
    // The unchecked cast relies on the row coming from CreateRow.
    GameLevelConfig::File(std::shared_ptr<GameLevelConfig>(static_cast<GameLevelConfig *>(row.release())));
}
