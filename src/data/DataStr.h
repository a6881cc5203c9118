#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataLocalStrVO.h"

// The string file "Localization/LocalizationStrings" and its lookups: a text by key in the
// application language, falling back to "en", else "@_" + key so missing texts show on screen.
// Also lookups by dotted key in a nested dictionary a caller may install (nothing in the game
// installs one). One instance, made on first use, lives for the run. Placeholders are {0}, {1}.
class DataStr {
public:
    // Texts for placeholders; an absent element is std::nullopt.
    using Vars = std::vector<std::optional<std::string>>;

    static DataStr &instance();

    static std::string getLocalString(std::string_view key);
    // Fills placeholder i with element i; an absent element leaves its placeholder as it is.
    static std::string getLocalString(std::string_view key, const Vars &vars);
    static bool IsInitialized();
    // Installs the nested dictionary (an object whose values are texts or further objects).
    static void initData(nlohmann::json data);
    // "@_" + key before the instance exists; else the dotted-key lookup.
    static std::string getString(std::string_view key);
    // The n-th present element fills placeholder n; an absent one logs a warning and is skipped.
    static std::string getString(std::string_view key, const Vars &vars);
    static std::string getStringWithSymbol(std::string_view key, std::string_view s);
    // Placeholder i becomes element i, or "null" for an absent element.
    static std::string formatString(std::string_view str, const Vars &vars);

    // Where the application language code comes from (the localisation glue installs it). Until
    // then the code is that of an empty settings store: "zh_CN".
    static void SetAppLanguageSource(std::function<std::string()> source);
    // Drops the instance and the loaded file; the next lookup loads it again.
    static void Reset();

    void _initData(nlohmann::json data);
    // Diagnostic text of the last dotted-key lookup.
    const std::string &tip() const { return _tipCtx; }

private:
    std::string LocalString(std::string_view key);
    std::string DottedString(std::string_view key);
    static std::string AppLanguage();
    static std::string Replace(std::string text, size_t index, const std::string &value);

    static inline std::unique_ptr<DataStr> _instance;
    static inline std::function<std::string()> _appLanguage;
    nlohmann::json dict;
    bool _inited = false;
    std::optional<DataLocalStrVO> localStrings;
    std::string _tipCtx;
};
