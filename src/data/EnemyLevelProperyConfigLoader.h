/*
 * Names the asset and table for the enemy rows and declares the overrides through which the
 * ConfigLoader base can clear, create and file them.
 */
#pragma once

#include "data/ConfigLoader.h"
#include "data/dataPaths.h"

// Loads "config/enemy_property" into the rows of EnemyLevelPropertyConfig.
class EnemyLevelProperyConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return datapaths::kEnemyPropertyTable; }
    const char *TableName() const override { return "EnemyLevelPropertyConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
