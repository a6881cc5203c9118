/*
 * Creates, files and clears the rows that CharacterInfoConfig keeps in its static map.
 */
#include "data/CharacterInfoConfigLoader.h"

#include "data/CharacterInfoConfig.h"

std::unique_ptr<ConfigBaseData> CharacterInfoConfigLoader::CreateRow() const { return std::make_unique<CharacterInfoConfig>(); }

void CharacterInfoConfigLoader::ClearRows() {
    CharacterInfoConfig::characterInfoMap.clear();
}

void CharacterInfoConfigLoader::FileRow(std::unique_ptr<ConfigBaseData> row) {
    // The unchecked cast relies on the row coming from CreateRow; release passes ownership to the
    // shared pointer.
    CharacterInfoConfig::File(std::shared_ptr<CharacterInfoConfig>(static_cast<CharacterInfoConfig *>(row.release())));
}
