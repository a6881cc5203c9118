#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 helpers for text layout. Malformed bytes decode as U+FFFD, one per byte.
namespace engine::utf8 {

std::vector<char32_t> Decode(std::string_view text);
void Append(std::string &out, char32_t codepoint);
std::string Encode(const std::u32string &codepoints);
// Characters that may break a line on their own (CJK ideographs, kana, Hangul, full-width forms).
bool IsBreakAnywhere(char32_t c);

} // namespace engine::utf8
