/*
 * Maps a POSIX locale string to a platform language name, and such a name to the game's display
 * language. The two steps are separate, so a name given on the command line can enter at the
 * second one. Text that matches nothing becomes "Unknown" in the first step and English in the
 * second.
 */
#include "app/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string DeviceLanguage::FromEnvironment() {
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        // An empty variable counts as unset. The first filled one decides alone: LC_ALL=C gives
        // "Unknown" even when LANG is fr_FR.
        if (value && *value)
            return NameOfLocale(value);
    }
    return "Unknown";
}

std::string DeviceLanguage::NameOfLocale(std::string_view locale) {
    // "ll_RR.charset@modifier": the language, then the region or script.
    std::string s = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::string language = s.substr(0, s.find_first_of("_-"));
    // For "zh_Hant_TW" the language is "zh" and the rest "hant_tw", which is why the script is
    // tested as a prefix and the region as a whole.
    std::string rest = s.size() > language.size() ? s.substr(language.size() + 1) : std::string();
    if (language == "zh") {
        if (rest == "cn" || rest == "sg" || rest.rfind("hans", 0) == 0)
            return "ChineseSimplified";
        if (rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0)
            return "ChineseTraditional";
        return "Chinese";
    }
    static const std::pair<const char *, const char *> kNames[] = {
        {"en", "English"},    {"fr", "French"},  {"de", "German"},     {"ja", "Japanese"}, {"ko", "Korean"},
        {"ru", "Russian"},    {"pt", "Portuguese"}, {"es", "Spanish"}, {"it", "Italian"},
    };
    for (const auto &[code, name] : kNames)
        if (language == code)
            return name;
    return "Unknown";
}

LanguageType DeviceLanguage::ToLanguageType(std::string_view name) {
    static const std::pair<const char *, LanguageType> kTests[] = {
        {"ChineseSimplified", LanguageType::chinese}, {"ChineseTraditional", LanguageType::fanwen},
        {"French", LanguageType::france},             {"German", LanguageType::germany},
        {"Japanese", LanguageType::japanese},         {"Korea", LanguageType::korea},
        {"Russian", LanguageType::russian},           {"Portuguese", LanguageType::portuguese},
        {"Spanish", LanguageType::spanish},
    };
    // The table's text is searched for inside the name, so "Korea" also matches "Korean".
    for (const auto &[text, type] : kTests)
        if (name.find(text) != std::string_view::npos)
            return type;
    return LanguageType::english;
}
