/*
 * Builds a font from JSON text and answers glyph lookups by character code. Load works from the
 * outside in: the atlas has to be loaded before the glyphs, because their bounds check needs its
 * size. A missing atlas or glyph table yields null, while a bad glyph entry costs only that glyph.
 */
#include "engine/render/BitmapFont.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/jsonText.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

// Returns null for a character without an entry; the pointer refers into the font's own table and
// must not outlive the font.
const BitmapFont::Glyph *BitmapFont::Find(char32_t c) const {
    auto it = _glyphs.find(c);
    return it == _glyphs.end() ? nullptr : &it->second;
}

std::shared_ptr<BitmapFont> BitmapFont::Load(AssetStore &store, const std::string &path, const std::string &text) {
    nlohmann::json j = ParseJsonText(text, "Bitmap font", path, "is not a JSON object");
    if (j.is_discarded())
        return nullptr;
    if (!j.is_object()) {
        Log::Error("Bitmap font is not a JSON object: " + path);
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    if (!j.contains("atlas") || !j["atlas"].is_string()) {
        Log::Error("Bitmap font has no atlas: " + path);
        return nullptr;
    }
    font->_atlas = store.Load<Texture>(j["atlas"].get<std::string>());
    if (!font->_atlas) {
        Log::Error("Bitmap font atlas missing: " + path);
        return nullptr;
    }
    if (j.contains("size") && j["size"].is_number() && j["size"].get<float>() > 0.0f)
        font->_size = j["size"].get<float>();
    // Without a usable lineHeight, lines are as tall as size: size 48 alone gives 48, not the
    // default 32.
    font->_lineHeight = font->_size;
    if (j.contains("lineHeight") && j["lineHeight"].is_number() && j["lineHeight"].get<float>() > 0.0f)
        font->_lineHeight = j["lineHeight"].get<float>();
    const nlohmann::json *glyphs = j.contains("glyphs") && j["glyphs"].is_object() ? &j["glyphs"] : nullptr;
    if (!glyphs) {
        Log::Error("Bitmap font has no glyph table: " + path);
        return nullptr;
    }
    if (glyphs->size() > kMaxGlyphs) {
        Log::Error("Bitmap font has more than " + std::to_string(kMaxGlyphs) + " glyphs: " + path);
        return nullptr;
    }
    float aw = static_cast<float>(font->_atlas->width()), ah = static_cast<float>(font->_atlas->height());
    for (const auto &[key, value] : glyphs->items()) {
        char *end = nullptr;
        unsigned long code = std::strtoul(key.c_str(), &end, 10);
        // The whole key has to parse as a decimal code: "48" becomes U+0030, the digit 0, while
        // "4x" stops at x and is skipped.
        bool ok = end && *end == 0 && !key.empty() && code <= 0x10ffff && value.is_array() && value.size() == 7;
        float v[7] = {0, 0, 0, 0, 0, 0, 0};
        for (size_t i = 0; ok && i < 7; ++i) {
            ok = value[i].is_number();
            if (ok)
                v[i] = value[i].get<float>();
        }
        // Only the source rectangle is bounded; offsets may be negative. In an atlas 256 pixels
        // wide, x 250 passes with width 6 but not with 7.
        ok = ok && v[0] >= 0 && v[1] >= 0 && v[2] >= 0 && v[3] >= 0 && v[0] + v[2] <= aw && v[1] + v[3] <= ah;
        if (!ok) {
            Log::Warning("Bitmap font " + path + ": glyph " + key + " skipped (expected 7 numbers inside the atlas)");
            continue;
        }
        font->_glyphs[static_cast<char32_t>(code)] = Glyph{Rect(v[0], v[1], v[2], v[3]), v[4], v[5], v[6]};
    }
    return font;
}

} // namespace engine
