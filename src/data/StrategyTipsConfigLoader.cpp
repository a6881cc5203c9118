/*
 * Makes, files and clears the tip rows, which live in a static list of their class.
 */
#include "data/StrategyTipsConfigLoader.h"

#include "data/StrategyTipsConfig.h"

std::unique_ptr<ConfigBaseData> StrategyTipsConfigLoader::CreateRow() const { return std::make_unique<StrategyTipsConfig>(); }

void StrategyTipsConfigLoader::ClearRows() {
    // Filing only appends, so loading the table again without this would list each tip twice.
    StrategyTipsConfig::dataList.clear();
}

void StrategyTipsConfigLoader::FileRow(std::unique_ptr<ConfigBaseData> row) {
    StrategyTipsConfig::File(std::shared_ptr<StrategyTipsConfig>(static_cast<StrategyTipsConfig *>(row.release())));
}
