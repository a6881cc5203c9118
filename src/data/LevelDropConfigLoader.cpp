/*
 * Makes, clears and files the drop rows, handing each one from unique to shared ownership.
 */
#include "data/LevelDropConfigLoader.h"

#include "data/LevelDropConfig.h"

std::unique_ptr<ConfigBaseData> LevelDropConfigLoader::CreateRow() const { return std::make_unique<LevelDropConfig>(); }

void LevelDropConfigLoader::ClearRows() {
    LevelDropConfig::dataMap.clear();
}

void LevelDropConfigLoader::FileRow(std::unique_ptr<ConfigBaseData> row) {
    // The unchecked cast relies on the row coming from CreateRow.
    LevelDropConfig::File(std::shared_ptr<LevelDropConfig>(static_cast<LevelDropConfig *>(row.release())));
}
