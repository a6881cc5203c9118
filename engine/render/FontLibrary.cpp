/*
 * Lays out and draws text with SDL_ttf, using a primary font and a CJK font for characters the
 * primary lacks. Layout turns the text into styled glyphs, wraps them into lines and reports the
 * pixel size; Measure returns just that size, and Render draws the same lines into a pixel buffer.
 * Both therefore agree on every break, as long as wrapping stays in Layout. Opened fonts are
 * cached and shared, so code that sets a style on one has to restore it.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {

constexpr const char *kLatinDebian = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char *kCjkDebian = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMaxTextCharacters = 20000;

// Returns the first candidate that is a regular file, or an empty string. Passing an error code
// makes an unreadable path count as absent instead of throwing.
std::string FirstExisting(const std::vector<std::filesystem::path> &candidates) {
    std::error_code ec;
    for (const auto &p : candidates)
        if (!p.empty() && std::filesystem::is_regular_file(p, ec))
            return p.string();
    return {};
}

// Accepts a colour name or #rrggbb / #rrggbbaa in either letter case; anything else gives nullopt,
// which leaves the tag in the text.
std::optional<Color> NamedColor(std::string name) {
    for (char &c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Entry {
        const char *name;
        Color color;
    };
    static const Entry kNames[] = {{"red", Color(1, 0, 0)},           {"green", Color(0, 0.5f, 0)},
                                   {"blue", Color(0, 0, 1)},          {"white", Color(1, 1, 1)},
                                   {"black", Color(0, 0, 0)},         {"yellow", Color(1, 1, 0)},
                                   {"cyan", Color(0, 1, 1)},          {"aqua", Color(0, 1, 1)},
                                   {"magenta", Color(1, 0, 1)},       {"grey", Color(0.5f, 0.5f, 0.5f)},
                                   {"gray", Color(0.5f, 0.5f, 0.5f)}, {"orange", Color(1, 0.647f, 0)},
                                   {"purple", Color(0.5f, 0, 0.5f)},  {"brown", Color(0.647f, 0.165f, 0.165f)},
                                   {"lime", Color(0, 1, 0)},          {"silver", Color(0.75f, 0.75f, 0.75f)},
                                   {"navy", Color(0, 0, 0.5f)},       {"teal", Color(0, 0.5f, 0.5f)},
                                   {"olive", Color(0.5f, 0.5f, 0)},   {"maroon", Color(0.5f, 0, 0)}};
    for (const Entry &e : kNames)
        if (name == e.name)
            return e.color;
    if (!name.empty() && name[0] == '#' && (name.size() == 7 || name.size() == 9)) {
        unsigned v[4] = {0, 0, 0, 255};
        // Each step reads two digits after the '#': "#ff8000" runs with i = 0, 2, 4 and gives 255,
        // 128, 0, with alpha staying 255. A pair such as "5g" stops the parse early and rejects
        // the whole value.
        for (size_t i = 0; i + 1 < name.size() && i / 2 < 4; i += 2) {
            char buf[3] = {name[i + 1], name[i + 2], 0};
            char *end = nullptr;
            unsigned long x = std::strtoul(buf, &end, 16);
            if (!end || *end)
                return std::nullopt;
            v[i / 2] = static_cast<unsigned>(x);
        }
        return Color::FromBytes(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
    }
    return std::nullopt;
}

} // namespace

// One character with its tags already resolved. The font pointer is borrowed from the _fonts
// cache, so glyphs must not outlive the library.
struct FontLibrary::Glyph {
    char32_t c = 0;
    Color color;
    int style = 0;
    TTF_Font *font = nullptr;
    int advance = 0;
};

// A finished line; width leaves out trailing spaces, though their glyphs stay in the list.
struct FontLibrary::Line {
    std::vector<Glyph> glyphs;
    int width = 0;
};

FontLibrary::FontLibrary(AssetStore *assets) : _assets(assets) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Text cannot be drawn, SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    _ttfStarted = true;
    std::filesystem::path root = assets ? assets->root() : std::filesystem::path();
    // A font shipped under the asset root wins over the system one. Without a root the first
    // candidate is an empty path, which FirstExisting passes over.
    _latinFile = FirstExisting({root.empty() ? root : root / "Fonts/DejaVuSans.ttf", kLatinDebian});
    _cjkFile = FirstExisting({root.empty() ? root : root / "Fonts/wqy-microhei.ttc", kCjkDebian});
    if (_latinFile.empty())
        Log::Error(std::string("Latin font not found (") + kLatinDebian + "); install fonts-dejavu-core");
    if (_cjkFile.empty())
        Log::Error(std::string("CJK font not found (") + kCjkDebian + "); install fonts-wqy-microhei");
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit. Null entries
    // stand for files that failed to open.
    for (auto &[key, font] : _fonts)
        if (font)
            TTF_CloseFont(font);
    if (_ttfStarted)
        TTF_Quit();
}

TTF_Font *FontLibrary::Open(const std::string &file, int size) {
    if (file.empty() || !_ttfStarted)
        return nullptr;
    // Clamping comes before the key is built, so sizes 512 and 600 share one cached font.
    size = std::clamp(size, 1, 512);
    auto key = std::make_pair(file, size);
    if (auto it = _fonts.find(key); it != _fonts.end())
        return it->second;
    // Kerning is switched off because Layout adds up single advances; kerned runs would drift from
    // the measured widths and glyph boxes. A failed open is cached as null, so it is logged once
    // and not retried.
    TTF_Font *font = TTF_OpenFont(file.c_str(), size);
    if (!font)
        Log::Error("Font could not be opened: " + file + " (" + TTF_GetError() + ")");
    else
        TTF_SetFontKerning(font, 0);
    _fonts[key] = font;
    return font;
}

// Maps a font key to a file and remembers the answer. An empty string records a failed search, so
// the error appears once per key, and Layout then falls back to the Latin font.
std::string FontLibrary::FileForKey(const std::string &key) {
    if (auto it = _keyFiles.find(key); it != _keyFiles.end())
        return it->second;
    std::string file;
    if (_assets)
        if (auto resolved = _assets->Resolve(key, {".ttf", ".ttc", ".otf"}))
            file = resolved->string();
    if (file.empty())
        Log::Error("Font " + key + " not found; using the default font");
    _keyFiles[key] = file;
    return file;
}

// Resolves tags into glyphs, wraps the glyphs into lines, then sizes the block. With no usable
// font it returns no lines and leaves width and height at 0; otherwise there is at least one line.
std::vector<FontLibrary::Line> FontLibrary::Layout(const std::string &text, const TextStyle &style, int *width,
                                                   int *height) {
    std::vector<Line> lines;
    *width = 0;
    *height = 0;
    std::string primaryFile = style.font.empty() ? _latinFile : FileForKey(style.font);
    if (primaryFile.empty())
        primaryFile = _latinFile;
    TTF_Font *primary = Open(primaryFile, style.pixelSize);
    TTF_Font *cjk = Open(_cjkFile, style.pixelSize);
    if (!primary)
        primary = cjk;
    if (!primary) {
        if (!_reportedNoFont)
            Log::Error("No font can be opened; text is not drawn");
        _reportedNoFont = true;
        return lines;
    }
    std::vector<char32_t> chars = utf8::Decode(text);
    if (chars.size() > static_cast<size_t>(kMaxTextCharacters)) {
        Log::Warning("Text longer than " + std::to_string(kMaxTextCharacters) + " characters is cut");
        chars.resize(static_cast<size_t>(kMaxTextCharacters));
    }

    // Rich-text tags become attributes of the glyphs; anything else that looks like a tag stays text.
    std::vector<Glyph> glyphs;
    // The style's own colour sits at the bottom and is not popped, so a stray </color> does no
    // harm and back() has a value.
    std::vector<Color> colorStack{style.color};
    // Counters rather than flags let tags nest: in <b><b>x</b>y</b> the y is still bold.
    int bold = 0, italic = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (style.richText && c == '<') {
            size_t close = i + 1;
            // The search for '>' is bounded, so a tag holds at most 31 characters and a lone '<'
            // does not scan the rest of the text.
            while (close < chars.size() && chars[close] != '>' && close - i < 32)
                ++close;
            if (close < chars.size() && chars[close] == '>') {
                std::string tag;
                for (size_t k = i + 1; k < close; ++k)
                    utf8::Append(tag, chars[k]);
                bool handled = true;
                if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    // Only red, green and blue come from the tag; the alpha stays that of the
                    // style, even for #rrggbbaa.
                    if (auto col = NamedColor(value))
                        colorStack.push_back(Color(col->r, col->g, col->b, style.color.a));
                    else
                        handled = false;
                } else if (tag == "/color") {
                    if (colorStack.size() > 1)
                        colorStack.pop_back();
                } else if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = std::max(0, italic - 1);
                } else {
                    handled = false;
                }
                if (handled) {
                    // The loop's own ++i then steps past the '>'. An unhandled tag falls through
                    // instead, and its '<' becomes an ordinary glyph.
                    i = close;
                    continue;
                }
            }
        }
        Glyph g;
        g.c = c;
        g.color = colorStack.back();
        g.style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        g.font = primary;
        // The CJK font is used only if it has a character the primary lacks. When neither has it,
        // the primary keeps it and draws its substitute.
        if (c != '\n' && !TTF_GlyphIsProvided32(primary, c) && cjk && TTF_GlyphIsProvided32(cjk, c))
            g.font = cjk;
        if (c != '\n') {
            // The style is set before measuring because it can change the advance, and reset
            // afterwards because the font is shared.
            TTF_SetFontStyle(g.font, g.style);
            int minx, maxx, miny, maxy, advance = 0;
            if (TTF_GlyphMetrics32(g.font, c, &minx, &maxx, &miny, &maxy, &advance) == 0)
                g.advance = advance;
            TTF_SetFontStyle(g.font, TTF_STYLE_NORMAL);
        }
        glyphs.push_back(g);
    }

    // Greedy wrapping: words break at spaces, CJK characters anywhere.
    Line current;
    // Closes the current line. Spaces at its end do not count: advances 10, 10, 5, 5 for "ab" and
    // two spaces sum to 30, less 10 trailing, so the width is 20.
    auto flush = [&]() {
        int w = 0, trailing = 0;
        for (const Glyph &g : current.glyphs) {
            w += g.advance;
            trailing = (g.c == ' ') ? trailing + g.advance : 0;
        }
        current.width = w - trailing;
        lines.push_back(std::move(current));
        current = Line();
    };
    size_t i = 0;
    int lineWidth = 0;
    while (i < glyphs.size()) {
        if (glyphs[i].c == '\n') {
            flush();
            lineWidth = 0;
            ++i;
            continue;
        }
        // The token runs from i up to end: a single space, a single break-anywhere character, or a
        // whole word.
        size_t end = i;
        if (utf8::IsBreakAnywhere(glyphs[i].c) || glyphs[i].c == ' ') {
            end = i + 1;
        } else {
            while (end < glyphs.size() && glyphs[end].c != ' ' && glyphs[end].c != '\n' &&
                   !utf8::IsBreakAnywhere(glyphs[end].c))
                ++end;
        }
        int tokenWidth = 0;
        for (size_t k = i; k < end; ++k)
            tokenWidth += glyphs[k].advance;
        bool isSpace = glyphs[i].c == ' ';
        // Spaces do not cause a wrap and may hang past the edge. With wrapWidth 100, a 40-wide
        // word after 70 would reach 110 and starts a new line; the check for an empty line avoids
        // a blank one before an overlong word.
        if (style.wrapWidth > 0 && !isSpace && lineWidth + tokenWidth > style.wrapWidth && !current.glyphs.empty()) {
            flush();
            lineWidth = 0;
        }
        if (style.wrapWidth > 0 && !isSpace && tokenWidth > style.wrapWidth) {
            // A word wider than the box breaks between characters.
            for (size_t k = i; k < end; ++k) {
                // A glyph wider than the box still goes onto an empty line by itself, so each
                // glyph is placed.
                if (lineWidth + glyphs[k].advance > style.wrapWidth && !current.glyphs.empty()) {
                    flush();
                    lineWidth = 0;
                }
                current.glyphs.push_back(glyphs[k]);
                lineWidth += glyphs[k].advance;
            }
        } else if (!(isSpace && current.glyphs.empty() && !lines.empty() && style.wrapWidth > 0)) {
            // In wrapped text a space that would open any line after the first is dropped instead
            // of copied here, which also holds after a '\n'.
            for (size_t k = i; k < end; ++k)
                current.glyphs.push_back(glyphs[k]);
            lineWidth += tokenWidth;
        }
        i = end;
    }
    // Runs even with nothing pending: "a\n" makes two lines, and empty text makes one line of
    // width 0 with the full line height.
    flush();

    // The tallest font in use sets one height for all lines, so a single CJK fallback glyph can
    // spread the whole block.
    int skip = TTF_FontLineSkip(primary);
    for (const Line &line : lines)
        for (const Glyph &g : line.glyphs)
            skip = std::max(skip, TTF_FontLineSkip(g.font));
    // A skip of 19 at spacing 1.5 is 28.5 and rounds to 29. The minimum of 1 keeps the height
    // positive at zero spacing.
    int lineHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(skip) * style.lineSpacing)));
    for (const Line &line : lines)
        *width = std::max(*width, line.width);
    *height = lineHeight * static_cast<int>(lines.size());
    return lines;
}

std::pair<int, int> FontLibrary::Measure(const std::string &text, const TextStyle &style) {
    int w = 0, h = 0;
    Layout(text, style, &w, &h);
    return {w, h};
}

// Returns an empty buffer for empty text, for text without width such as spaces alone, or when no
// surface can be created. glyphBoxes, if given, is cleared first and then receives boxes in text
// order for glyphs that are not spaces and have a positive advance.
PixelBuffer FontLibrary::Render(const std::string &text, const TextStyle &style, std::vector<Rect> *glyphBoxes) {
    if (glyphBoxes)
        glyphBoxes->clear();
    if (text.empty())
        return {};
    int width = 0, height = 0;
    std::vector<Line> lines = Layout(text, style, &width, &height);
    if (lines.empty() || width <= 0 || height <= 0)
        return {};
    SDL_Surface *target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target)
        return {};
    // A transparent fill of the base colour keeps glyph edges from darkening when blended in.
    SDL_FillRect(target, nullptr,
                 SDL_MapRGBA(target->format, Color::ToByte(style.color.r), Color::ToByte(style.color.g),
                             Color::ToByte(style.color.b), 0));
    // Divides without remainder, since Layout made the height as line height times line count.
    int lineHeight = height / static_cast<int>(lines.size());
    int y = 0;
    for (const Line &line : lines) {
        // The largest ascent on the line sets a common baseline: beside a font with ascent 24,
        // runs with ascent 20 are drawn 4 pixels lower.
        int ascent = 0;
        for (const Glyph &g : line.glyphs)
            ascent = std::max(ascent, TTF_FontAscent(g.font));
        // For a block 100 wide and a line of 60, the three cases start at 0, 20 and 40.
        int x = HorizontalPart(style.alignment) == 0   ? 0
                : HorizontalPart(style.alignment) == 1 ? (width - line.width) / 2
                                                       : width - line.width;
        size_t k = 0;
        while (k < line.glyphs.size()) {
            const Glyph &first = line.glyphs[k];
            std::string run;
            int runWidth = 0;
            size_t end = k;
            // Neighbouring glyphs that share font, style and colour are drawn in one call; a
            // change in any of them starts a new run.
            while (end < line.glyphs.size() && line.glyphs[end].font == first.font &&
                   line.glyphs[end].style == first.style && line.glyphs[end].color == first.color) {
                const Glyph &g = line.glyphs[end];
                utf8::Append(run, g.c);
                // Boxes come from the advance and the line height, not from the inked pixels, so
                // they tile the line evenly.
                if (glyphBoxes && g.c != ' ' && g.advance > 0)
                    glyphBoxes->push_back(Rect(static_cast<float>(x + runWidth), static_cast<float>(y),
                                               static_cast<float>(g.advance), static_cast<float>(lineHeight)));
                runWidth += g.advance;
                ++end;
            }
            // A run of spaces has nothing to draw, but x still moves on by its width below.
            bool blank = std::all_of(run.begin(), run.end(), [](char c) { return c == ' '; });
            if (!blank) {
                TTF_SetFontStyle(first.font, first.style);
                // Glyphs are drawn opaque; the alpha of the style colour is not applied to the
                // pixels here.
                SDL_Color fg{Color::ToByte(first.color.r), Color::ToByte(first.color.g), Color::ToByte(first.color.b),
                             255};
                // If this fails, the run is left out and the rest of the line keeps its place.
                SDL_Surface *glyphs = TTF_RenderUTF8_Blended(first.font, run.c_str(), fg);
                TTF_SetFontStyle(first.font, TTF_STYLE_NORMAL);
                if (glyphs) {
                    SDL_Rect dst{x, y + ascent - TTF_FontAscent(first.font), glyphs->w, glyphs->h};
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(glyphs, nullptr, target, &dst);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += runWidth;
            k = end;
        }
        y += lineHeight;
    }
    PixelBuffer out = PixelBuffer::FromSurface(target);
    SDL_FreeSurface(target);
    return out;
}

} // namespace engine
