#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The string file "Localization/LocalizationStrings": {"root": {"<code>": {"<key>": "text"}}}.
class DataLocalStrVO {
public:
    // From parsed JSON; members that are not texts are skipped with one warning each.
    static DataLocalStrVO FromJson(const nlohmann::json &json);

    // Language code to (text key to text); none when the file has no "root".
    std::optional<std::map<std::string, std::map<std::string, std::string>>> root;
};
