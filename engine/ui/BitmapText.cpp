/*
 * Lays the text out and draws it glyph by glyph within one call, keeping nothing between frames.
 * The decoded string is split at newlines, each line is measured to find its left edge, and a pen
 * then moves right by character and down by line. Nothing is drawn without a rectangle, text, font
 * or atlas texture.
 */
#include "engine/ui/BitmapText.h"

#include <vector>

#include "engine/core/utf8.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void BitmapText::Draw(UIDrawContext &ctx) {
    RectTransform *rt = rectTransform();
    if (!rt || text.empty())
        return;
    std::shared_ptr<BitmapFont> bf = ctx.sprites.GetBitmapFont(font);
    if (!bf || !bf->atlas())
        return;
    SDL_Texture *tex = bf->atlas()->Upload(ctx.renderer);
    if (!tex)
        return;
    // A fontSize of 0 or less gives scale 1; a 32 font drawn at 48 gives 1.5.
    float scale = (fontSize > 0.0f ? fontSize : bf->size()) / bf->size();
    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t c : utf8::Decode(text)) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    auto lineWidth = [&](const std::vector<char32_t> &line) {
        float w = 0.0f;
        for (char32_t c : line)
            if (const BitmapFont::Glyph *g = bf->Find(c))
                w += (g->advance + spacing) * scale;
        // Spacing belongs between characters, so the last one's is taken off: three advances of 10
        // with spacing 2 measure 34, not 36.
        return line.empty() ? 0.0f : w - spacing * scale;
    };
    Rect r = rt->rect();
    float lh = bf->lineHeight() * scale;
    float totalH = lh * static_cast<float>(lines.size());
    int hp = HorizontalPart(alignment), vp = VerticalPart(alignment);
    // Y grows upward and top is the upper edge of the first line. Centred, a height of 100 with 40
    // of text starts 70 above the bottom and ends at 30.
    float top = vp == 0 ? r.yMax() : (vp == 1 ? r.y + (r.height + totalH) * 0.5f : r.y + totalH);
    Color c = EffectiveColor(ctx);
    for (const auto &line : lines) {
        float w = lineWidth(line);
        float x = hp == 0 ? r.x : (hp == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w);
        for (char32_t ch : line) {
            const BitmapFont::Glyph *g = bf->Find(ch);
            if (!g)
                continue;
            float gx = x + g->xOffset * scale;
            // yOffset counts down from the line's top, while the rectangle wants its bottom edge,
            // hence the added glyph height.
            float gy = top - (g->yOffset + g->source.height) * scale;
            Vector2 corners[4];
            ScreenCorners(ctx.canvas, Rect(gx, gy, g->source.width * scale, g->source.height * scale), corners);
            ctx.renderer.DrawImage(tex, bf->atlas()->pixels(), &g->source, corners, c);
            x += (g->advance + spacing) * scale;
        }
        top -= lh;
    }
}

} // namespace engine
