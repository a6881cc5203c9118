/*
 * Names the asset and table for the base loader and supplies its three row steps: clearing the old
 * rows, making an empty row and filing a filled one.
 */
#pragma once

#include "data/ConfigLoader.h"
#include "data/dataPaths.h"

// Loads "config/game_level" into the rows of GameLevelConfig.
class GameLevelConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return datapaths::kGameLevelTable; }
    const char *TableName() const override { return "GameLevelConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
