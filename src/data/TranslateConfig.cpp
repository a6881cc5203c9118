/*
 * Finds display texts by text id and language. A row gets its columns through setValue, then File
 * copies them into languageMap and hands the row to dataMap, where GetLValue looks it up. The
 * columns have to be set before File, because languageMap holds copies that later changes to a
 * column do not reach.
 */
#include "data/TranslateConfig.h"

#include "data/ConfigFields.h"
#include "battle/manager/LanguageManager.h"

const std::string &TranslateConfig::GetLValue(int translateId) { return GetLValue(translateId, LanguageManager::Language); }

const std::string &TranslateConfig::GetLValue(int translateId, LanguageType language) {
    // Static, so the reference returned for a missing text stays valid after the call.
    static const std::string kEmpty;
    const TranslateConfig *row = dataMap.Find(translateId);
    if (!row)
        return kEmpty;
    auto it = row->languageMap.find(language);
    // The reference points into the row's own map, so it is good only while that row exists and
    // its entry is unchanged.
    return it == row->languageMap.end() ? kEmpty : it->second;
}

void TranslateConfig::InitValue() {
    languageMap[LanguageType::chinese] = chinese;
    languageMap[LanguageType::english] = english;
    languageMap[LanguageType::fanwen] = fanwen;
    languageMap[LanguageType::japanese] = japanese;
    languageMap[LanguageType::germany] = germany;
    languageMap[LanguageType::korea] = korea;
    languageMap[LanguageType::italy] = italy;
    languageMap[LanguageType::russian] = russian;
    languageMap[LanguageType::portuguese] = portuguese;
    languageMap[LanguageType::france] = france;
    languageMap[LanguageType::spanish] = spanish;
}

void TranslateConfig::File(std::shared_ptr<TranslateConfig> row) {
    row->InitValue();
    // Taken before the move: the order in which arguments are evaluated is unspecified, so row->ID
    // inside the call could meet an already emptied pointer.
    int key = row->ID;
    dataMap.Insert(key, std::move(row));
}

bool TranslateConfig::setValue(std::string_view key, std::string_view value) {
    return ConfigBaseData::setValue(valuetext::Trim(key), valuetext::Trim(value));
}

const ConfigFields &TranslateConfig::Fields() const {
    using T = TranslateConfig;
    // Built on the first call and shared by all rows. It holds member pointers rather than
    // addresses, so one table fits every row; a new column needs an entry here and, if it is a
    // language, one in InitValue.
    static const ConfigFields fields = ConfigFields()
                                           .Add("ID", &T::ID)
                                           .Add("introduction", &T::introduction)
                                           .Add("chinese", &T::chinese)
                                           .Add("english", &T::english)
                                           .Add("fanwen", &T::fanwen)
                                           .Add("japanese", &T::japanese)
                                           .Add("germany", &T::germany)
                                           .Add("korea", &T::korea)
                                           .Add("italy", &T::italy)
                                           .Add("russian", &T::russian)
                                           .Add("portuguese", &T::portuguese)
                                           .Add("france", &T::france)
                                           .Add("spanish", &T::spanish);
    return fields;
}
