#pragma once

#include <memory>

#include "data/ConfigBaseData.h"
#include "data/ConfigRowMap.h"

// A row of "config/level_drop". Its ids are the level ids of the game (the level progress keeps
// pass counts and stars for exactly these); the reward columns are loaded but not read.
class LevelDropConfig : public ConfigBaseData {
public:
    int ID = 0;
    int first_soul = 0;
    int first_energy = 0;
    int circle_soul = 0;
    int circle_energy = 0;

    // Level id to row, in table order; the first row of an id wins.
    static inline ConfigRowMap<LevelDropConfig> dataMap;

    static void File(std::shared_ptr<LevelDropConfig> row);

protected:
    const ConfigFields &Fields() const override;
    const char *ClassName() const override { return "LevelDropConfig"; }
};
