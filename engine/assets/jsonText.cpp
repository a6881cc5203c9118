/*
 * Parses JSON from text or from a file, with a nesting limit checked on the raw text before the
 * parser builds a tree. Failures come back as a discarded value, so callers test the result and
 * catch no exception for bad syntax.
 */
#include "engine/assets/jsonText.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

namespace engine {

bool JsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skipping the escaped character keeps an escaped quote from ending the string, which
            // would make brackets later in that string count as nesting.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            // Unbalanced closers can take the depth below zero; matching brackets is left to the
            // parser.
            --depth;
        }
    }
    return true;
}

nlohmann::json ParseJsonText(std::string_view text, std::string_view kind, std::string_view path,
                             std::string_view invalid) {
    if (!JsonDepthWithin(text)) {
        Log::Error(std::string(kind) + " nests arrays and objects deeper than " + std::to_string(kMaxJsonDepth) +
                   " levels: " + std::string(path));
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // The last argument turns parser exceptions off, so a syntax error shows up as the discarded
    // value tested next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        Log::Error(std::string(kind) + " " + std::string(invalid) + ": " + std::string(path));
    return json;
}

nlohmann::json ReadJsonFile(const std::filesystem::path &file, std::string_view kind, std::string_view path) {
    std::optional<std::string> data = AssetStore::ReadFile(file);
    if (!data)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return ParseJsonText(*data, kind, path);
}

} // namespace engine
