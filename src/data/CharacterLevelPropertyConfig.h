#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/ConfigBaseData.h"

// A row of "config/property": the stats of one own character (career) type at one level.
// Cells and column names are trimmed.
class CharacterLevelPropertyConfig : public ConfigBaseData {
public:
    // Row number; no lookup uses it.
    int ID = 0;
    std::string name;
    int type = 0;
    int level = 0;
    // 1: the character deals magic damage.
    int isMagic = 0;
    int64_t hp = 0;
    int atk = 0;
    int mag = 0;
    int def = 0;
    int mag_def = 0;
    // Crit chance in percent.
    int crt = 0;
    // Gold to upgrade from this level to the next.
    int cost = 0;
    float speed = 0.0f;
    // Not read by the game.
    int limit = 0;
    // Medals of this character needed to reach this level.
    int cost_card = 0;

    // Type to (level to row); the first row of a (type, level) wins.
    static inline std::map<int, std::map<int, std::shared_ptr<CharacterLevelPropertyConfig>>> characterPropertyDic;

    // The row, or null when the type or the level is missing (the highest level has no next row).
    static const CharacterLevelPropertyConfig *GetConfig(int type, int level);
    static void File(std::shared_ptr<CharacterLevelPropertyConfig> row);
    bool setValue(std::string_view key, std::string_view value) override;

protected:
    const ConfigFields &Fields() const override;
    const char *ClassName() const override { return "CharacterLevelPropertyConfig"; }
};
