#pragma once

#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text drawn from a bitmap font (asset key of a BitmapFont): fontSize in canvas units (0: the
// font's own size), spacing added after every character in font pixels. The world-anchored
// damage numbers use it; characters without a glyph are skipped.
class BitmapText : public Graphic {
public:
    std::string text;
    std::string font;
    float fontSize = 0.0f;
    float spacing = 0.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    void SetText(std::string value) { text = std::move(value); }
    void Draw(UIDrawContext &context) override;
};

} // namespace engine
