/*
 * Makes, files and clears the shop article rows through the static map of their class.
 */
#include "data/ShopArticleConfigLoader.h"

#include "data/ShopArticleConfig.h"

std::unique_ptr<ConfigBaseData> ShopArticleConfigLoader::CreateRow() const { return std::make_unique<ShopArticleConfig>(); }

void ShopArticleConfigLoader::ClearRows() {
    ShopArticleConfig::dataMap.clear();
}

void ShopArticleConfigLoader::FileRow(std::unique_ptr<ConfigBaseData> row) {
    // The cast relies on CreateRow having made the row; release passes ownership on, so it is
    // deleted once.
    ShopArticleConfig::File(std::shared_ptr<ShopArticleConfig>(static_cast<ShopArticleConfig *>(row.release())));
}
