/*
 * Makes, clears and files translate rows, which live in the static TranslateConfig::dataMap and so
 * outlast the loader.
 */
#include "data/TranslateConfigLoader.h"

#include "data/TranslateConfig.h"

std::unique_ptr<ConfigBaseData> TranslateConfigLoader::CreateRow() const { return std::make_unique<TranslateConfig>(); }

void TranslateConfigLoader::ClearRows() {
    TranslateConfig::dataMap.clear();
}

void TranslateConfigLoader::FileRow(std::unique_ptr<ConfigBaseData> row) {
    // The downcast relies on CreateRow making TranslateConfig objects; release passes ownership to
    // the shared_ptr.
    TranslateConfig::File(std::shared_ptr<TranslateConfig>(static_cast<TranslateConfig *>(row.release())));
}
