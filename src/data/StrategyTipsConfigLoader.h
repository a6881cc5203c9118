/*
 * Binds the tips table to its row class; rows handed to FileRow must be the kind CreateRow makes,
 * because filing downcasts them without a check.
 */
#pragma once

#include "data/ConfigLoader.h"
#include "data/dataPaths.h"

// Loads "config/strategy_tips" into the rows of StrategyTipsConfig.
class StrategyTipsConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return datapaths::kStrategyTipsTable; }
    const char *TableName() const override { return "StrategyTipsConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
