/*
 * Keeps character stats in a static two-step map, first by type and then by level. setValue trims
 * each cell for the base class, and File then stores the row under its own type and level, so both
 * must be set by then.
 */
#include "data/CharacterLevelPropertyConfig.h"

#include "data/ConfigFields.h"

const CharacterLevelPropertyConfig *CharacterLevelPropertyConfig::GetConfig(int type, int level) {
    // Uses find rather than operator[], so asking for an unknown type adds no empty entry.
    auto byType = characterPropertyDic.find(type);
    if (byType == characterPropertyDic.end())
        return nullptr;
    auto byLevel = byType->second.find(level);
    // The pointer is borrowed from the map; clearing the map can leave it dangling.
    return byLevel == byType->second.end() ? nullptr : byLevel->second.get();
}

void CharacterLevelPropertyConfig::File(std::shared_ptr<CharacterLevelPropertyConfig> row) {
    // Creates the level map when this is the first row of its type.
    auto &levels = characterPropertyDic[row->type];
    int level = row->level;
    // With (2, 5) already stored, a second row for type 2, level 5 is dropped, since emplace does
    // not overwrite.
    levels.emplace(level, std::move(row));
}

bool CharacterLevelPropertyConfig::setValue(std::string_view key, std::string_view value) {
    return ConfigBaseData::setValue(valuetext::Trim(key), valuetext::Trim(value));
}

const ConfigFields &CharacterLevelPropertyConfig::Fields() const {
    using T = CharacterLevelPropertyConfig;
    // One table serves all rows and is built on the first call; a column added to the class needs
    // an entry here to be matched by name.
    static const ConfigFields fields = ConfigFields()
                                           .Add("ID", &T::ID)
                                           .Add("name", &T::name)
                                           .Add("type", &T::type)
                                           .Add("level", &T::level)
                                           .Add("isMagic", &T::isMagic)
                                           .Add("hp", &T::hp)
                                           .Add("atk", &T::atk)
                                           .Add("mag", &T::mag)
                                           .Add("def", &T::def)
                                           .Add("mag_def", &T::mag_def)
                                           .Add("crt", &T::crt)
                                           .Add("cost", &T::cost)
                                           .Add("speed", &T::speed)
                                           .Add("limit", &T::limit)
                                           .Add("cost_card", &T::cost_card);
    return fields;
}
