/*
 * Fills character rows from table cells and keeps them in a static map by type. setValue takes one
 * cell at a time, handling isDefault itself and passing other columns to the base class, with
 * Fields naming the members they go to. A row must have its type set before File, which uses it as
 * the key.
 */
#include "data/CharacterInfoConfig.h"

#include "data/ConfigFields.h"

const CharacterInfoConfig *CharacterInfoConfig::GetCharacterInfoConfig(int type) {
    return characterInfoMap.Find(type);
}

void CharacterInfoConfig::File(std::shared_ptr<CharacterInfoConfig> row) {
    // The key is copied first because the move below may empty row before row->type could be read.
    int key = row->type;
    characterInfoMap.Insert(key, std::move(row));
}

bool CharacterInfoConfig::setValue(std::string_view key, std::string_view value) {
    key = valuetext::Trim(key);
    value = valuetext::Trim(value);
    // Matches any column whose name contains isDefault, and returns before the base class sees it,
    // as Fields does not list that column.
    if (key.find("isDefault") != std::string_view::npos) {
        // The comparison is on text: " 1 " is trimmed and gives true, while "true" or "01" gives
        // false.
        isDefault = value == "1";
        return true;
    }
    return ConfigBaseData::setValue(key, value);
}

const ConfigFields &CharacterInfoConfig::Fields() const {
    using T = CharacterInfoConfig;
    // Built once, on the first call, and shared by all rows; it holds member pointers, not the
    // address of one row.
    static const ConfigFields fields = ConfigFields()
                                           .Add("type", &T::type)
                                           .Add("name", &T::name)
                                           .Add("nameTranslateID", &T::nameTranslateID)
                                           .Add("realnNameTranslateID", &T::realnNameTranslateID)
                                           .Add("contentTranslateID", &T::contentTranslateID)
                                           .Add("specialSkill", &T::specialSkill)
                                           .Add("skill1", &T::skill1)
                                           .Add("skill2", &T::skill2)
                                           .Add("cost", &T::cost)
                                           .Add("unlockLevel", &T::unlockLevel)
                                           .Add("attackSpeed", &T::attackSpeed)
                                           .Add("attackSpeedTranslateID", &T::attackSpeedTranslateID)
                                           .Add("fighticon", &T::fighticon)
                                           .Add("skillicon", &T::skillicon)
                                           .Add("icon", &T::icon)
                                           .Add("charactericon", &T::charactericon)
                                           .Add("bigimage", &T::bigimage)
                                           .Add("xunzhangicon", &T::xunzhangicon)
                                           .Add("path", &T::path)
                                           .Add("dead_audio", &T::dead_audio);
    return fields;
}
