#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigBaseData.h"
#include "data/ConfigRowMap.h"

// A row of "config/enemy_property": one enemy type with its stats, reward, pictures and
// template. Cells and column names are trimmed; the speed is multiplied by 1.3 once, when the
// row is filed.
class EnemyLevelPropertyConfig : public ConfigBaseData {
public:
    // Row number; no lookup uses it.
    int ID = 0;
    std::string name;
    int nameTranslateID = 0;
    // Encyclopedia page (chapter) the enemy is listed on.
    int scenetype = 0;
    int type = 0;
    int level = 0;
    int64_t hp = 0;
    int atk = 0;
    int mag = 0;
    int def = 0;
    int mag_def = 0;
    int crt = 0;
    // Spar paid to the player when the enemy is killed.
    int cost = 0;
    int isMagic = 0;
    float speed = 0.0f;
    // An enemy with an empty icon is not listed in the encyclopedia.
    std::string icon;
    std::string charactericon;
    std::string path;
    std::string dead_audio;

    // Type to row; the first row of a type wins.
    static inline ConfigRowMap<EnemyLevelPropertyConfig> propertyDic;
    // Scene type to every row of it in table order (later rows of a filed type included).
    static inline std::map<int, std::vector<std::shared_ptr<EnemyLevelPropertyConfig>>> sceneMap;

    static const EnemyLevelPropertyConfig *GetConfig(int type);
    static void File(std::shared_ptr<EnemyLevelPropertyConfig> row);
    bool setValue(std::string_view key, std::string_view value) override;

protected:
    const ConfigFields &Fields() const override;
    const char *ClassName() const override { return "EnemyLevelPropertyConfig"; }
};
