#pragma once

#include <string>
#include <string_view>

#include "battle/manager/LanguageType.h"

// The device's language as a platform name ("ChineseSimplified", "French", "English"...), read on
// Linux from the locale variables LC_ALL, LC_MESSAGES and LANG, in that order of precedence.
class DeviceLanguage {
public:
    // The platform name of the locale in the environment.
    static std::string FromEnvironment();
    // The platform name of one locale string such as "zh_CN.UTF-8" or "pt_BR".
    static std::string NameOfLocale(std::string_view locale);
    // The first-launch choice of display language: substring tests in a fixed order; plain
    // Chinese, Italian and everything unmatched start in English.
    static LanguageType ToLanguageType(std::string_view platformName);
};
