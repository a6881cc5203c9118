/*
 * Ties the columns "scene" and "level" to the row's members through one static list, built on
 * first use.
 */
#include "data/GameLevelConfig.h"

#include "data/ConfigFields.h"

const ConfigFields &GameLevelConfig::Fields() const {
    static const ConfigFields fields =
        ConfigFields().Add("scene", &GameLevelConfig::scene).Add("level", &GameLevelConfig::level);
    return fields;
}
