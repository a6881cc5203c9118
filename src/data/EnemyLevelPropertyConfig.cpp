/*
 * Defines how a row of the enemy table takes in its cells and how a finished row is filed. The
 * Fields table maps column names to members, setValue feeds it trimmed text, and File then puts
 * the row into two static maps that share it, one by type and one by scene type.
 */
#include "data/EnemyLevelPropertyConfig.h"

#include "data/ConfigFields.h"

const EnemyLevelPropertyConfig *EnemyLevelPropertyConfig::GetConfig(int type) { return propertyDic.Find(type); }

void EnemyLevelPropertyConfig::File(std::shared_ptr<EnemyLevelPropertyConfig> row) {
    // Runs after the cells are read and changes the row in place, 2.0 becoming 2.6, so filing the
    // same row twice would scale it twice.
    row->speed *= 1.3f;
    sceneMap[row->scenetype].push_back(row);
    // Read into a local first: the row is moved from in the next call, and the order in which
    // arguments are evaluated is not fixed.
    int key = row->type;
    propertyDic.Insert(key, std::move(row));
}

bool EnemyLevelPropertyConfig::setValue(std::string_view key, std::string_view value) {
    return ConfigBaseData::setValue(valuetext::Trim(key), valuetext::Trim(value));
}

const ConfigFields &EnemyLevelPropertyConfig::Fields() const {
    using T = EnemyLevelPropertyConfig;
    // Built on the first call and shared by all rows, which works because it holds member pointers
    // and not addresses inside one row.
    static const ConfigFields fields = ConfigFields()
                                           .Add("ID", &T::ID)
                                           .Add("name", &T::name)
                                           .Add("nameTranslateID", &T::nameTranslateID)
                                           .Add("scenetype", &T::scenetype)
                                           .Add("type", &T::type)
                                           .Add("level", &T::level)
                                           .Add("hp", &T::hp)
                                           .Add("atk", &T::atk)
                                           .Add("mag", &T::mag)
                                           .Add("def", &T::def)
                                           .Add("mag_def", &T::mag_def)
                                           .Add("crt", &T::crt)
                                           .Add("cost", &T::cost)
                                           .Add("isMagic", &T::isMagic)
                                           .Add("speed", &T::speed)
                                           .Add("icon", &T::icon)
                                           .Add("charactericon", &T::charactericon)
                                           .Add("path", &T::path)
                                           .Add("dead_audio", &T::dead_audio);
    return fields;
}
