#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deepest nesting of arrays and objects a JSON file may have. The parser itself copes with any
// depth, but copying, comparing or printing the parsed tree recurses once per level, so a file
// nested 100,000 deep would overflow the stack; the content nests about 10 deep.
inline constexpr int kMaxJsonDepth = 256;

// True when the text nests arrays and objects at most maxDepth deep (strings are skipped).
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

// Parses a JSON file's text. On a syntax error or nesting beyond kMaxJsonDepth it logs one line
// naming what the file is (kind, "Template") and its path ("<kind> <invalid>: <path>" for a
// syntax error), and returns a discarded value.
nlohmann::json ParseJsonText(std::string_view text, std::string_view kind, std::string_view path,
                             std::string_view invalid = "is not valid JSON");

// Reads an asset file and parses it as above; a file that cannot be read is logged by
// AssetStore::ReadFile. Returns a discarded value on any failure.
nlohmann::json ReadJsonFile(const std::filesystem::path &file, std::string_view kind, std::string_view path);

} // namespace engine
