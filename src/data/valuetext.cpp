/*
 * Conversions between text and numbers or booleans, built on from_chars and to_chars so that the
 * locale has no effect. The Parse functions trim the text, demand that all the rest is consumed,
 * and write out only on success, so a caller's default survives bad input. The Format functions
 * produce text, and the Trunc functions clamp floats to the integer range.
 */
#include "data/valuetext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace valuetext {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Number(std::string_view text) {
    text = Trim(text);
    // from_chars rejects a leading plus, so one is removed: +5 becomes 5. The look at the next
    // character keeps +-5 and ++5 whole, and so rejected, instead of turning them into -5 and +5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

template <class T>
bool ParseInteger(std::string_view text, T &out) {
    text = Number(text);
    if (text.empty())
        return false;
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Both tests are needed: 300 for a uint8_t fails as out of range, while 12abc parses 12 but
    // stops before the end.
    if (ec != std::errc() || ptr != text.data() + text.size())
        return false;
    out = value;
    return true;
}

template <class T>
bool ParseReal(std::string_view text, T &out) {
    text = Number(text);
    if (text.empty())
        return false;
    T value{};
    // The general format takes 1.5 and 1.5e3 alike. Hexadecimal is not recognised, so 0x10 stops
    // at the x and fails the end test.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return false;
    // from_chars spells out "nan" and "inf"; a speed or cooldown of NaN would poison every sum.
    if (!std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, without the locale; other bytes must match exactly.
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

// The result is a view into the caller's characters and lives no longer than they do. Text of
// nothing but spaces gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ParseInt32(std::string_view text, int32_t &out) { return ParseInteger(text, out); }
bool ParseInt64(std::string_view text, int64_t &out) { return ParseInteger(text, out); }
bool ParseInt16(std::string_view text, int16_t &out) { return ParseInteger(text, out); }
bool ParseUInt8(std::string_view text, uint8_t &out) { return ParseInteger(text, out); }
bool ParseFloat(std::string_view text, float &out) { return ParseReal(text, out); }
bool ParseDouble(std::string_view text, double &out) { return ParseReal(text, out); }

// Only the two words count, in any letter case; 1 and 0 are refused.
bool ParseBool(std::string_view text, bool &out) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and get escaped. As unsigned
        // they pass unchanged, which keeps UTF-8 text readable.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        switch (c) {
        case '\0':
            shown += "\\0";
            break;
        case '\t':
            shown += "\\t";
            break;
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        default: {
            const char *digits = "0123456789ABCDEF";
            shown += "\\x";
            // High half first: byte 0x1B gives 1 and then B, shown as \x1B.
            shown += digits[byte >> 4];
            shown += digits[byte & 0xF];
        }
        }
    }
    return shown;
}

std::string FormatFloat(float value) {
    char buffer[32];
    // Seven significant digits show 0.1f as 0.1, but 16777216 becomes 1.677722E+07, so large or
    // fine values can be rounded.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (ec != std::errc())
        return "0";
    std::string text(buffer, ptr);
    for (char &c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::string FormatInt(int64_t value) {
    // The longest int64_t text, the minimum with its sign, takes 20 characters.
    char buffer[24];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

// ParseBool ignores case, so it reads these back.
const char *FormatBool(bool value) { return value ? "True" : "False"; }

int32_t TruncToInt32(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // The bound is 2 to the 31st because a float cannot hold 2147483647 exactly. Values inside the
    // range lose their fraction toward zero: -2.7 gives -2.
    if (value >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t TruncToInt64(float value) {
    if (std::isnan(value))
        return 0;
    // The same scheme with 2 to the 63rd, which a float holds exactly.
    if (value >= 9223372036854775808.0f)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0f)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace valuetext
