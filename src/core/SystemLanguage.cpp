/*
 * Finds the string-file language in two steps: PlatformCode turns the display language into a
 * platform code, and Map turns that into the file's code. A stored setting skips both and is
 * returned as it stands, unchecked against the table. Install hands DataStr the function, not a
 * result.
 */
#include "core/SystemLanguage.h"

#include "battle/manager/LanguageManager.h"
#include "data/DataStr.h"
#include "engine/assets/SettingsStore.h"
#include "engine/runtime/Engine.h"

const std::vector<std::pair<std::string, std::string>> &SystemLanguage::languageMapping() {
    static const std::vector<std::pair<std::string, std::string>> mapping = {
        {"en", "en"},    {"fr", "fr"},      {"it", "it"}, {"de", "de"},      {"es", "es"},
        {"ja", "ja"},    {"tr", "tr"},      {"ru", "ru"}, {"pt", "pt"},      {"pt-PT", "pt"},
        {"zh", "zh_CN"}, {"zh-Hans", "zs"}, {"tw", "zt"}, {"zh-Hant", "zt"}, {"ko", "ko"},
    };
    return mapping;
}

std::string SystemLanguage::Map(std::string_view platformCode) {
    // Compares the whole code, case included: "zh" gives "zh_CN" and "zh-Hans" gives "zs", but
    // "zh-CN" has no row and gives an empty string.
    for (const auto &[platform, code] : languageMapping())
        if (platform == platformCode)
            return code;
    return {};
}

std::string_view SystemLanguage::PlatformCode(LanguageType language) {
    switch (language) {
    case LanguageType::chinese:
        return "zh";
    case LanguageType::english:
        return "en";
    case LanguageType::fanwen:
        return "zh-Hant";
    case LanguageType::japanese:
        return "ja";
    case LanguageType::germany:
        return "de";
    case LanguageType::korea:
        return "ko";
    case LanguageType::italy:
        return "it";
    case LanguageType::russian:
        return "ru";
    case LanguageType::portuguese:
        return "pt";
    case LanguageType::france:
        return "fr";
    case LanguageType::spanish:
        return "es";
    }
    // Reached by a value that has no case above.
    return "en";
}

std::string SystemLanguage::GetSystemLanuage() {
    // Follows the display language, so that the string-file texts and the translate table
    // speak the same language on one screen.
    std::string code = Map(PlatformCode(LanguageManager::Language));
    // With fanwen the path is "zh-Hant", then "zt". The fallback covers a platform code without a
    // table row, so a new case above needs a row in the mapping too.
    return code.empty() ? Map("en") : code;
}

std::string SystemLanguage::GetAppLanguage() {
    std::string stored;
    // Without a current engine there are no settings to read, so the display language decides.
    if (engine::Engine *engine = engine::Engine::CurrentOrNull())
        stored = engine->settings().GetString(APP_LANG);
    return stored.empty() ? GetSystemLanuage() : stored;
}

void SystemLanguage::Install() {
    DataStr::SetAppLanguageSource(&SystemLanguage::GetAppLanguage);
}
