/*
 * Tells the base loader which asset and table to use, and overrides its steps for clearing the old
 * rows, making an empty one and filing a filled one.
 */
#pragma once

#include "data/ConfigLoader.h"
#include "data/dataPaths.h"

// Loads "config/level_drop" into the rows of LevelDropConfig.
class LevelDropConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return datapaths::kLevelDropTable; }
    const char *TableName() const override { return "LevelDropConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
