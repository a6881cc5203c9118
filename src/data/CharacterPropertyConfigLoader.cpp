/*
 * Creates, files and clears the stat rows that CharacterLevelPropertyConfig keeps in its static
 * map.
 */
#include "data/CharacterPropertyConfigLoader.h"

#include "data/CharacterLevelPropertyConfig.h"

std::unique_ptr<ConfigBaseData> CharacterPropertyConfigLoader::CreateRow() const { return std::make_unique<CharacterLevelPropertyConfig>(); }

void CharacterPropertyConfigLoader::ClearRows() {
    CharacterLevelPropertyConfig::characterPropertyDic.clear();
}

void CharacterPropertyConfigLoader::FileRow(std::unique_ptr<ConfigBaseData> row) {
    // The cast is unchecked, so row must be one made by CreateRow; release ends the unique
    // ownership before the shared pointer takes over.
    CharacterLevelPropertyConfig::File(std::shared_ptr<CharacterLevelPropertyConfig>(static_cast<CharacterLevelPropertyConfig *>(row.release())));
}
