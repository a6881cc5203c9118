#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void RawImage::Draw(UIDrawContext &ctx) {
    RectTransform *rt = rectTransform();
    if (!rt)
        return;
    Rect r = rt->rect();
    Color c = EffectiveColor(ctx);
    SDL_Texture *tex = nullptr;
    const PixelBuffer *cpu = nullptr;
    int tw = 1, th = 1;
    std::shared_ptr<Texture> t;
    if (_renderTexture) {
        tex = _renderTexture->Target(ctx.renderer);
        tw = _renderTexture->width();
        th = _renderTexture->height();
    } else {
        t = _texture ? _texture : ctx.sprites.GetTexture(texture);
        if (t) {
            tex = t->Upload(ctx.renderer);
            cpu = &t->pixels();
            tw = t->width();
            th = t->height();
        }
    }
    if (!tex) {
        Vector2 corners[4];
        ScreenCorners(ctx.canvas, r, corners);
        ctx.renderer.FillQuad(corners, texture.empty() && !_texture && !_renderTexture ? c : Color(1, 0, 1, c.a));
        return;
    }
    if (uvRect.width <= 0.0f || uvRect.height <= 0.0f)
        return;
    // One quad per texture repeat the uv rectangle touches, each with its own source rectangle.
    float u0 = uvRect.x, u1 = uvRect.xMax(), v0 = uvRect.y, v1 = uvRect.yMax();
    int cellsX = static_cast<int>(std::ceil(u1) - std::floor(u0));
    int cellsY = static_cast<int>(std::ceil(v1) - std::floor(v0));
    if (cellsX * cellsY > 4096)
        return;
    for (float cu = std::floor(u0); cu < u1; cu += 1.0f)
        for (float cv = std::floor(v0); cv < v1; cv += 1.0f) {
            float a0 = std::max(u0, cu), a1 = std::min(u1, cu + 1.0f);
            float b0 = std::max(v0, cv), b1 = std::min(v1, cv + 1.0f);
            if (a1 <= a0 || b1 <= b0)
                continue;
            Rect local(r.x + (a0 - u0) / uvRect.width * r.width, r.y + (b0 - v0) / uvRect.height * r.height,
                       (a1 - a0) / uvRect.width * r.width, (b1 - b0) / uvRect.height * r.height);
            float fx0 = a0 - cu, fx1 = a1 - cu, fy0 = b0 - cv, fy1 = b1 - cv;
            Rect src(fx0 * static_cast<float>(tw), (1.0f - fy1) * static_cast<float>(th),
                     (fx1 - fx0) * static_cast<float>(tw), (fy1 - fy0) * static_cast<float>(th));
            Vector2 corners[4];
            ScreenCorners(ctx.canvas, local, corners);
            if (cpu)
                ctx.renderer.DrawImage(tex, *cpu, &src, corners, c);
            else
                ctx.renderer.DrawTexture(tex, &src, tw, th, corners, c);
        }
}

} // namespace engine
