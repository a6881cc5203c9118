#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/core/Rect.h"

namespace engine {

class AssetStore;
class Texture;

// A bitmap font: an atlas texture and a glyph table, read from JSON:
//   { "atlas": "UI/Fonts/damage", "size": 32, "lineHeight": 36,
//     "glyphs": { "48": [x, y, width, height, xOffset, yOffset, advance], ... } }
// Glyph keys are character codes; x, y are the glyph's top-left corner in atlas pixels and
// yOffset is measured down from the top of the line. The world-anchored damage labels use it.
class BitmapFont : public Asset {
public:
    struct Glyph {
        Rect source;
        float xOffset = 0.0f;
        float yOffset = 0.0f;
        float advance = 0.0f;
    };
    static constexpr size_t kMaxGlyphs = 65536;

    const std::shared_ptr<Texture> &atlas() const { return _atlas; }
    float size() const { return _size; }
    float lineHeight() const { return _lineHeight; }
    const Glyph *Find(char32_t c) const;

    // Null (logged with the path) when the description is malformed or the atlas is missing.
    static std::shared_ptr<BitmapFont> Load(AssetStore &store, const std::string &path, const std::string &json);

private:
    std::shared_ptr<Texture> _atlas;
    float _size = 32.0f;
    float _lineHeight = 32.0f;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace engine
