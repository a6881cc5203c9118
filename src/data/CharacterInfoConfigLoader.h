#pragma once

#include "data/ConfigLoader.h"

// Loads "config/character_info" into the rows of CharacterInfoConfig.
class CharacterInfoConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return "config/character_info"; }
    const char *TableName() const override { return "CharacterInfoConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
