#pragma once

#include "data/ConfigLoader.h"

// Loads "config/game_level" into the rows of GameLevelConfig.
class GameLevelConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return "config/game_level"; }
    const char *TableName() const override { return "GameLevelConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
