#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };

template <> struct EnumNames<HorizontalWrapMode> {
    static constexpr std::pair<const char *, int> values[] = {{"Wrap", 0}, {"Overflow", 1}};
};

// A TrueType text over the rectangle: size in canvas units, colour, alignment, wrapping at the
// rectangle's width, line spacing and rich-text colour tags. Latin and Cyrillic come from the
// Latin font, Chinese, Japanese and Korean from the CJK font (see FontLibrary). The picture is
// rebuilt only when the text, its size or its colour change; alpha changes cost nothing. Its mesh
// is one quad per glyph, so mesh effects can bend and colour each glyph. The picture is kept
// apart from where it goes: moves, fades and a rectangle's height cost no rasterising; its text,
// font, size (with the canvas scale), colour, wrap width, alignment and spacing do.
class Text : public Graphic {
public:
    std::string text;
    std::string font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1.0f;
    bool richText = true;

    void SetText(std::string value) { text = std::move(value); }
    // How often the picture was rasterised (for tests of what rebuilds it).
    int builds() const { return _builds; }
    void Draw(UIDrawContext &context) override;
    bool PopulateMesh(UIMesh &mesh, UIDrawContext &context) override;

private:
    // Brings the picture up to date; false when there is nothing to draw. placed is the picture's
    // rectangle in local space.
    bool Build(UIDrawContext &context, Rect &placed, float &alpha);

    TextStyle _builtStyle;
    std::string _builtText;
    bool _built = false;
    PixelBuffer _pixels;
    std::vector<Rect> _glyphBoxes;
    GpuTexture _texture;
    int _builds = 0;
};

} // namespace engine
