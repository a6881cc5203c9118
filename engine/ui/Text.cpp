#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

namespace {

bool SameStyle(const TextStyle &a, const TextStyle &b) {
    return a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth && a.alignment == b.alignment &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.font == b.font && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b;
}

} // namespace

void Text::Draw(UIDrawContext &ctx) {
    RectTransform *rt = rectTransform();
    if (!rt || text.empty())
        return;
    Rect r = rt->rect();
    float scale = ctx.scaleFactor > 0.0f ? ctx.scaleFactor : 1.0f;
    Color c = EffectiveColor(ctx);
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    style.color = Color(std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1.0f);
    style.alignment = alignment;
    style.wrapWidth =
        horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(std::floor(r.width * scale))) : 0;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    style.font = font;
    // A texture lost with its renderer is made again; an empty picture (blank text) is not retried.
    if (!_built || _builtText != text || !SameStyle(style, _builtStyle) || (!_pixels.empty() && !_texture.get())) {
        _pixels = ctx.fonts.Render(text, style);
        _texture.Reset(ctx.renderer.CreateTexture(_pixels));
        _builtText = text;
        _builtStyle = style;
        _built = true;
    }
    SDL_Texture *tex = _texture.get();
    if (!tex)
        return;
    float w = static_cast<float>(_pixels.width()) / scale, h = static_cast<float>(_pixels.height()) / scale;
    int hp = HorizontalPart(alignment), vp = VerticalPart(alignment);
    float x = hp == 0 ? r.x : (hp == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w);
    float y = vp == 0 ? r.yMax() - h : (vp == 1 ? r.y + (r.height - h) * 0.5f : r.y);
    Vector2 corners[4];
    ScreenCorners(ctx.canvas, Rect(x, y, w, h), corners);
    ctx.renderer.DrawImage(tex, _pixels, nullptr, corners, Color(1, 1, 1, c.a));
}

} // namespace engine
