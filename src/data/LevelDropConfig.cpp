/*
 * Binds the five reward columns to their members and files each row under its ID, sharing
 * ownership of the row with the map.
 */
#include "data/LevelDropConfig.h"

#include "data/ConfigFields.h"

void LevelDropConfig::File(std::shared_ptr<LevelDropConfig> row) {
    // Copied out first, because argument order is unspecified and the move could empty row before
    // row->ID is read.
    int key = row->ID;
    dataMap.Insert(key, std::move(row));
}

const ConfigFields &LevelDropConfig::Fields() const {
    using T = LevelDropConfig;
    static const ConfigFields fields = ConfigFields()
                                           .Add("ID", &T::ID)
                                           .Add("first_soul", &T::first_soul)
                                           .Add("first_energy", &T::first_energy)
                                           .Add("circle_soul", &T::circle_soul)
                                           .Add("circle_energy", &T::circle_energy);
    return fields;
}
