/*
 * Gives the ConfigLoader base the path and name of the translate table and the steps that make,
 * clear and file its rows, adding no state of its own.
 */
#pragma once

#include "data/ConfigLoader.h"
#include "data/dataPaths.h"

// Loads "config/translate" into the rows of TranslateConfig.
class TranslateConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return datapaths::kTranslateTable; }
    const char *TableName() const override { return "TranslateConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
