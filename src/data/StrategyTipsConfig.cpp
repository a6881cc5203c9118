/*
 * Ties the table's contentid field to its member, in a list built once.
 */
#include "data/StrategyTipsConfig.h"

#include "data/ConfigFields.h"

const ConfigFields &StrategyTipsConfig::Fields() const {
    static const ConfigFields fields = ConfigFields().Add("contentid", &StrategyTipsConfig::contentid);
    return fields;
}
