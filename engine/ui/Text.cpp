/*
 * Rasterises a string at screen resolution, keeps the picture and its texture, and places them by
 * alignment in the rectangle. Draw and PopulateMesh both start with Build, which decides whether
 * the cached picture still fits and returns its place and alpha. Draw then paints the whole
 * picture, while PopulateMesh cuts it into one quad per glyph box.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIMesh.h"

namespace engine {

namespace {

// Alpha is left out because Build sets it to 1. A style field that Build starts to fill must be
// compared here, or changing it leaves the old picture.
bool SameStyle(const TextStyle &a, const TextStyle &b) {
    return a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth && a.alignment == b.alignment &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.font == b.font && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b;
}

} // namespace

bool Text::Build(UIDrawContext &ctx, Rect &placed, float &alpha) {
    RectTransform *rt = rectTransform();
    if (!rt || text.empty())
        return false;
    Rect r = rt->rect();
    float scale = ctx.scaleFactor > 0.0f ? ctx.scaleFactor : 1.0f;
    // A context alpha of 1 keeps canvas-group fades out of c; Draw multiplies ctx.alpha in itself.
    UIDrawContext opaque = ctx;
    opaque.alpha = 1.0f;
    Color c = EffectiveColor(opaque);
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    style.color = Color(std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1.0f);
    style.alignment = alignment;
    // Zero stands for no wrapping, so a very narrow wrapped rectangle is held at 1 pixel.
    style.wrapWidth =
        horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(std::floor(r.width * scale))) : 0;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    style.font = font;
    // A texture lost with its renderer is made again; an empty picture (blank text) is not retried.
    if (!_built || _builtText != text || !SameStyle(style, _builtStyle) || (!_pixels.empty() && !_texture.get())) {
        _pixels = ctx.fonts.Render(text, style, &_glyphBoxes);
        _texture.Reset(ctx.renderer.CreateTexture(_pixels));
        _builtText = text;
        _builtStyle = style;
        _built = true;
        ++_builds;
    }
    if (!_texture.get())
        return false;
    // Back from pixels to canvas units: 300 pixels at scale 1.5 are 200 units.
    float w = static_cast<float>(_pixels.width()) / scale, h = static_cast<float>(_pixels.height()) / scale;
    int hp = HorizontalPart(alignment), vp = VerticalPart(alignment);
    // Text wider than the rectangle overhangs: centred, w = 140 in a width of 100 starts 20 units
    // left of r.x.
    float x = hp == 0 ? r.x : (hp == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w);
    float y = vp == 0 ? r.yMax() - h : (vp == 1 ? r.y + (r.height - h) * 0.5f : r.y);
    placed = Rect(x, y, w, h);
    alpha = c.a;
    return true;
}

void Text::Draw(UIDrawContext &ctx) {
    Rect placed;
    float alpha = 1.0f;
    if (!Build(ctx, placed, alpha))
        return;
    Vector2 corners[4];
    ScreenCorners(ctx.canvas, placed, corners);
    ctx.renderer.DrawImage(_texture.get(), _pixels, nullptr, corners, Color(1, 1, 1, alpha * ctx.alpha));
}

bool Text::PopulateMesh(UIMesh &mesh, UIDrawContext &ctx) {
    Rect placed;
    float alpha = 1.0f;
    if (!Build(ctx, placed, alpha))
        return true;
    // The colour is in the picture; vertex colours start white and multiply it.
    float pw = static_cast<float>(_pixels.width()), ph = static_cast<float>(_pixels.height());
    float sx = placed.width / pw, sy = placed.height / ph;
    mesh.texture = _texture.get();
    for (const Rect &g : _glyphBoxes) {
        float x0 = placed.x + g.x * sx, x1 = placed.x + g.xMax() * sx;
        // Glyph boxes count y downwards from the picture's top, the mesh upwards. In a 40-pixel
        // picture shown 20 units high from placed.y = 0, a box with y 10 and height 20 spans
        // 5..15, with v 0.25..0.75.
        float y1 = placed.yMax() - g.y * sy, y0 = placed.yMax() - g.yMax() * sy;
        float u0 = g.x / pw, u1 = g.xMax() / pw, v0 = 1.0f - g.yMax() / ph, v1 = 1.0f - g.y / ph;
        Vector3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        mesh.AddQuad(corners, uvs, Color(1, 1, 1, alpha));
    }
    return true;
}

} // namespace engine
