#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/manager/LanguageType.h"

// Chooses the language code under which DataStr looks the string file up: the code stored under
// "app_language" when there is one, else the code of the current display language
// (LanguageManager::Language), else that of "en".
class SystemLanguage {
public:
    static constexpr std::string_view APP_LANG = "app_language";

    // Platform language code to string-file code, in table order.
    static const std::vector<std::pair<std::string, std::string>> &languageMapping();
    // The string-file code of a platform code; empty when the table lacks it.
    static std::string Map(std::string_view platformCode);
    // The platform code of a display language.
    static std::string_view PlatformCode(LanguageType language);

    // The code of the current display language, "en"'s when it has none.
    static std::string GetSystemLanuage();
    // "app_language" when set (outside the game), else GetSystemLanuage().
    static std::string GetAppLanguage();
    // Makes GetAppLanguage the source of DataStr's application language.
    static void Install();
};
