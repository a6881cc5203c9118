#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/ConfigBaseData.h"
#include "data/ConfigRowMap.h"
#include "battle/manager/LanguageType.h"

// A row of "config/translate": one display text in the eleven languages. Every screen finds
// its texts here by id through GetLValue. Cells and column names are trimmed.
class TranslateConfig : public ConfigBaseData {
public:
    int ID = 0;
    // Not read by the game.
    std::string introduction;
    std::string chinese;
    std::string english;
    std::string fanwen;
    std::string japanese;
    std::string germany;
    std::string korea;
    std::string italy;
    std::string russian;
    std::string portuguese;
    std::string france;
    std::string spanish;
    // The language columns by LanguageType, filled when the row is filed.
    std::map<LanguageType, std::string> languageMap;

    // Text id to row; the first row of an id wins.
    static inline ConfigRowMap<TranslateConfig> dataMap;

    // The text in the current display language (LanguageManager::Language); "" for an unknown
    // id, and "" when that language's cell is empty (no other language stands in).
    static const std::string &GetLValue(int translateId);
    static const std::string &GetLValue(int translateId, LanguageType language);

    void InitValue();
    static void File(std::shared_ptr<TranslateConfig> row);
    bool setValue(std::string_view key, std::string_view value) override;

protected:
    const ConfigFields &Fields() const override;
    const char *ClassName() const override { return "TranslateConfig"; }
};
