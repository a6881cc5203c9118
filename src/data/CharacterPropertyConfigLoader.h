#pragma once

#include "data/ConfigLoader.h"

// Loads "config/property" into the rows of CharacterLevelPropertyConfig.
class CharacterPropertyConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return "config/property"; }
    const char *TableName() const override { return "CharacterPropertyConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
