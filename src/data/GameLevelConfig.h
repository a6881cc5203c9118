#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/ConfigBaseData.h"

// A row of "config/game_level": one level id of one chapter. The level panel shows the first
// twelve ids of a chapter as its twelve buttons.
class GameLevelConfig : public ConfigBaseData {
public:
    int scene = 0;
    int level = 0;

    // Chapter to its level ids in table order (an id listed twice is held twice).
    static inline std::map<int, std::vector<int>> dataMap;

    static void File(std::shared_ptr<GameLevelConfig> row) { dataMap[row->scene].push_back(row->level); }

protected:
    const ConfigFields &Fields() const override;
    const char *ClassName() const override { return "GameLevelConfig"; }
};
