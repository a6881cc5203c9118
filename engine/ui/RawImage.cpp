/*
 * Draws a texture over the element's rectangle, either straight to the renderer or as quads in a
 * mesh. Both paths first resolve which texture applies, then split the uv rectangle at
 * whole-number boundaries so that no quad samples across a texture edge. If no texture comes out,
 * both fill the rectangle with one quad instead: in the graphic's colour when no source was set,
 * in magenta when one was set but gave nothing.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIMesh.h"

namespace engine {

// What one draw needs to know about its texture. keep holds a reference to the texture for as long
// as the Source lives, since tex and cpu are plain pointers obtained from it.
struct RawImage::Source {
    SDL_Texture *tex = nullptr;
    const PixelBuffer *cpu = nullptr;
    std::shared_ptr<Texture> keep;
    int tw = 1;
    int th = 1;
};

// A render texture wins over a texture set from code, which wins over the asset key. cpu stays
// null for a render texture, and Draw uses that to choose its renderer call.
RawImage::Source RawImage::Resolve(UIDrawContext &ctx) {
    Source s;
    if (_renderTexture) {
        s.tex = _renderTexture->Target(ctx.renderer);
        s.tw = _renderTexture->width();
        s.th = _renderTexture->height();
    } else {
        s.keep = _texture ? _texture : ctx.sprites.GetTexture(texture);
        if (s.keep) {
            s.tex = s.keep->Upload(ctx.renderer);
            s.cpu = &s.keep->pixels();
            s.tw = s.keep->width();
            s.th = s.keep->height();
        }
    }
    return s;
}

template <class F> bool RawImage::ForEachCell(int tw, int th, F &&visit) const {
    RectTransform *rt = rectTransform();
    if (!rt || uvRect.width <= 0.0f || uvRect.height <= 0.0f)
        return false;
    Rect r = rt->rect();
    // One quad per texture repeat the uv rectangle touches, each with its own source rectangle.
    float u0 = uvRect.x, u1 = uvRect.xMax(), v0 = uvRect.y, v1 = uvRect.yMax();
    int cellsX = static_cast<int>(std::ceil(u1) - std::floor(u0));
    int cellsY = static_cast<int>(std::ceil(v1) - std::floor(v0));
    // Caps the number of quads: a uv rectangle that touches more than 4096 repeats is not visited
    // at all.
    if (cellsX * cellsY > 4096)
        return false;
    for (float cu = std::floor(u0); cu < u1; cu += 1.0f)
        for (float cv = std::floor(v0); cv < v1; cv += 1.0f) {
            // Cuts the repeat down to the part inside the uv rectangle. For u from 0.5 to 2.5 the
            // pieces are 0.5 to 1, 1 to 2 and 2 to 2.5; on a rectangle 200 wide they cover 50, 100
            // and 50 units.
            float a0 = std::max(u0, cu), a1 = std::min(u1, cu + 1.0f);
            float b0 = std::max(v0, cv), b1 = std::min(v1, cv + 1.0f);
            if (a1 <= a0 || b1 <= b0)
                continue;
            Rect local(r.x + (a0 - u0) / uvRect.width * r.width, r.y + (b0 - v0) / uvRect.height * r.height,
                       (a1 - a0) / uvRect.width * r.width, (b1 - b0) / uvRect.height * r.height);
            float fx0 = a0 - cu, fx1 = a1 - cu, fy0 = b0 - cv, fy1 = b1 - cv;
            // v grows upwards but source rows count from the top, so the piece's upper edge fy1
            // gives the source y. For v 0 to 0.25 of a texture 64 high, y is 48 and the height 16,
            // the bottom quarter.
            Rect src(fx0 * static_cast<float>(tw), (1.0f - fy1) * static_cast<float>(th),
                     (fx1 - fx0) * static_cast<float>(tw), (fy1 - fy0) * static_cast<float>(th));
            visit(local, src);
        }
    return true;
}

void RawImage::Draw(UIDrawContext &ctx) {
    RectTransform *rt = rectTransform();
    if (!rt)
        return;
    Color c = EffectiveColor(ctx);
    Source s = Resolve(ctx);
    if (!s.tex) {
        Vector2 corners[4];
        ScreenCorners(ctx.canvas, rt->rect(), corners);
        // The magenta keeps the alpha of the effective colour, so a failed texture still fades
        // with the element.
        ctx.renderer.FillQuad(corners, texture.empty() && !_texture && !_renderTexture ? c : Color(1, 0, 1, c.a));
        return;
    }
    ForEachCell(s.tw, s.th, [&](const Rect &local, const Rect &src) {
        Vector2 corners[4];
        ScreenCorners(ctx.canvas, local, corners);
        if (s.cpu)
            ctx.renderer.DrawImage(s.tex, *s.cpu, &src, corners, c);
        else
            ctx.renderer.DrawTexture(s.tex, &src, s.tw, s.th, corners, c);
    });
}

bool RawImage::PopulateMesh(UIMesh &mesh, UIDrawContext &ctx) {
    RectTransform *rt = rectTransform();
    if (!rt)
        return true;
    // The colour is computed with a context alpha of 1, so the vertex colours do not carry the
    // alpha of the context passed in.
    UIDrawContext opaque = ctx;
    opaque.alpha = 1.0f;
    Color c = EffectiveColor(opaque);
    Source s = Resolve(ctx);
    mesh.texture = s.tex;
    // Captures the colour by reference, so the switch to magenta below takes effect in the quad.
    // Corners and uvs must run in the same order: (xMin, yMin), (xMax, yMin), (xMax, yMax), (xMin,
    // yMax).
    auto quad = [&](const Rect &local, const Vector2 uvs[4]) {
        Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                              {local.xMax(), local.yMin(), 0},
                              {local.xMax(), local.yMax(), 0},
                              {local.xMin(), local.yMax(), 0}};
        mesh.AddQuad(corners, uvs, c);
    };
    if (!s.tex) {
        Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        if (!(texture.empty() && !_texture && !_renderTexture))
            c = Color(1, 0, 1, c.a);
        quad(rt->rect(), uvs);
        return true;
    }
    float tw = static_cast<float>(s.tw), th = static_cast<float>(s.th);
    ForEachCell(s.tw, s.th, [&](const Rect &local, const Rect &src) {
        // Turns source pixels back into fractions with v upwards. In a texture 64 high, source y
        // 48 to 64 becomes v 0 to 0.25. Each quad's uvs stay within 0 to 1, so the repeats do not
        // depend on texture wrapping.
        float u0 = src.x / tw, u1 = src.xMax() / tw, v0 = 1.0f - src.yMax() / th, v1 = 1.0f - src.y / th;
        Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        quad(local, uvs);
    });
    return true;
}

} // namespace engine
