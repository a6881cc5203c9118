/*
 * Turns the parsed localization file into nested maps and tolerates bad parts: a document of the
 * wrong shape leaves root unset, while a bad language or text is dropped with a warning and the
 * rest still loads.
 */
#include "data/DataLocalStrVO.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

DataLocalStrVO DataLocalStrVO::FromJson(const nlohmann::json &json) {
    DataLocalStrVO vo;
    if (!json.is_object())
        return vo;
    auto root = json.find("root");
    if (root == json.end() || !root->is_object())
        return vo;
    // Set before the loop, so an empty "root" object gives an empty map rather than none.
    vo.root.emplace();
    for (auto lang = root->begin(); lang != root->end(); ++lang) {
        if (!lang->is_object()) {
            engine::Log::Warning("Localization strings: language " + lang.key() + " is not an object");
            continue;
        }
        auto &texts = (*vo.root)[lang.key()];
        for (auto entry = lang->begin(); entry != lang->end(); ++entry) {
            if (entry->is_string())
                texts[entry.key()] = entry->get<std::string>();
            else
                engine::Log::Warning("Localization strings: " + lang.key() + "." + entry.key() + " is not a text");
        }
    }
    return vo;
}
