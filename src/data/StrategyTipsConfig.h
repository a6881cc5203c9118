#pragma once

#include <memory>
#include <vector>

#include "data/ConfigBaseData.h"

// A row of "config/strategy_tips": the text id of one tip.
class StrategyTipsConfig : public ConfigBaseData {
public:
    int contentid = 0;

    // Every row in table order.
    static inline std::vector<std::shared_ptr<StrategyTipsConfig>> dataList;

    static void File(std::shared_ptr<StrategyTipsConfig> row) { dataList.push_back(std::move(row)); }

protected:
    const ConfigFields &Fields() const override;
    const char *ClassName() const override { return "StrategyTipsConfig"; }
};
