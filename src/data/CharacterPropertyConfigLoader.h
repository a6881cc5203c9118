/*
 * Gives the ConfigLoader base the path and name of the stats table, and overrides the steps that
 * create, file and clear its rows.
 */
#pragma once

#include "data/ConfigLoader.h"
#include "data/dataPaths.h"

// Loads "config/property" into the rows of CharacterLevelPropertyConfig.
class CharacterPropertyConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return datapaths::kPropertyTable; }
    const char *TableName() const override { return "CharacterPropertyConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
