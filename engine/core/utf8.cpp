/*
 * Converts between UTF-8 bytes and code points and tells which characters permit a line break
 * beside them. Decode and Append mirror each other's bit layout, and Encode is Append run over a
 * whole string.
 */
#include "engine/core/utf8.h"

namespace engine::utf8 {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point consumes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The leading bits give the number of continuation bytes; a stray continuation byte gets 0
        // and is rejected below.
        int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : 0;
        bool ok = extra > 0 && i + static_cast<size_t>(extra) < text.size();
        // The mask drops the length bits. For E2 82 AC, extra is 2, the mask is 0x0f, and cp goes
        // 0x2, 0x82, 0x20AC.
        char32_t cp = c & (0x3f >> extra);
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (cc & 0xc0) == 0x80;
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            out.push_back(0xfffd);
            // Skipping one byte only lets a valid character after a broken sequence survive: E2 41
            // gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Picks the shortest form that holds cp; 0x20AC needs three bytes and becomes E2 82 AC.
void Append(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

std::string Encode(const std::u32string &codepoints) {
    std::string out;
    for (char32_t c : codepoints)
        Append(out, c);
    return out;
}

bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x2fa1f);
}

} // namespace engine::utf8
