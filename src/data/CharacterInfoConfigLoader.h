/*
 * Ties one table's asset path and name to its row type, while the steps that create, file and
 * clear rows are overridden for the ConfigLoader base.
 */
#pragma once

#include "data/ConfigLoader.h"
#include "data/dataPaths.h"

// Loads "config/character_info" into the rows of CharacterInfoConfig.
class CharacterInfoConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return datapaths::kCharacterInfoTable; }
    const char *TableName() const override { return "CharacterInfoConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
