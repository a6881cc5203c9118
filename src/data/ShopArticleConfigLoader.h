/*
 * Binds one table path to one row class; CreateRow and FileRow must agree on that class, because
 * filing downcasts the row it is given.
 */
#pragma once

#include "data/ConfigLoader.h"
#include "data/dataPaths.h"

// Loads "config/shop_article" into the rows of ShopArticleConfig.
class ShopArticleConfigLoader : public ConfigLoader {
public:
    const char *AssetPath() const override { return datapaths::kShopArticleTable; }
    const char *TableName() const override { return "ShopArticleConfig"; }

    void ClearRows() override;

protected:
    std::unique_ptr<ConfigBaseData> CreateRow() const override;
    void FileRow(std::unique_ptr<ConfigBaseData> row) override;
};
