#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextAnchor.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class AssetStore;

// How one block of text is laid out and coloured.
struct TextStyle {
    int pixelSize = 14;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wraps at this width in pixels (0: no wrapping).
    int wrapWidth = 0;
    float lineSpacing = 1.0f;
    // Reads <color=red>, <color=#RRGGBB(AA)>, </color>, <b>, </b>, <i>, </i>.
    bool richText = true;
    // A font asset key under the asset root (".ttf", ".ttc", ".otf"); empty: the default fonts.
    std::string font;
};

// TrueType text through SDL_ttf. The default face is DejaVu Sans for Latin and Cyrillic with
// WenQuanYi Micro Hei for the characters DejaVu lacks (Chinese, Japanese, Korean); both are
// looked up under the asset root ("Fonts/DejaVuSans.ttf", "Fonts/wqy-microhei.ttc") and then at
// their Debian paths. Fonts are opened once per size.
class FontLibrary {
public:
    explicit FontLibrary(AssetStore *assets);
    ~FontLibrary();
    FontLibrary(const FontLibrary &) = delete;
    FontLibrary &operator=(const FontLibrary &) = delete;

    bool hasLatin() const { return !_latinFile.empty(); }
    bool hasCjk() const { return !_cjkFile.empty(); }

    // The text as an image of its own size (lines aligned with each other as the style says);
    // empty for empty text or when no font can be opened (logged once). glyphBoxes, when given,
    // gets the cell of each visible glyph in the image (pixels, top-left origin): its advance by
    // its line's height, so the cells tile the lines.
    PixelBuffer Render(const std::string &text, const TextStyle &style, std::vector<Rect> *glyphBoxes = nullptr);
    // Width and height in pixels the text would take.
    std::pair<int, int> Measure(const std::string &text, const TextStyle &style);

private:
    struct Glyph;
    struct Line;
    TTF_Font *Open(const std::string &file, int size);
    std::string FileForKey(const std::string &key);
    std::vector<Line> Layout(const std::string &text, const TextStyle &style, int *width, int *height);

    AssetStore *_assets = nullptr;
    std::string _latinFile;
    std::string _cjkFile;
    std::map<std::pair<std::string, int>, TTF_Font *> _fonts;
    std::map<std::string, std::string> _keyFiles;
    bool _ttfStarted = false;
    bool _reportedNoFont = false;
};

} // namespace engine
