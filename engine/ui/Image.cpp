#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

namespace {

const Color kPlaceholder(1.0f, 0.0f, 1.0f, 1.0f);

// The point where a ray from the rectangle's centre at this angle leaves it.
Vector2 EdgePoint(const Rect &r, float degrees) {
    float a = degrees * mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    Vector2 c = r.Center();
    return {c.x + dx * t, c.y + dy * t};
}

} // namespace

void Image::Draw(UIDrawContext &ctx) {
    RectTransform *rt = rectTransform();
    if (!rt)
        return;
    Rect r = rt->rect();
    Color c = EffectiveColor(ctx);
    std::shared_ptr<Sprite> sp = ctx.sprites.GetSprite(sprite);
    bool missing = !sprite.empty() && !sp;
    SDL_Texture *tex = nullptr;
    Rect src;
    int texW = 1, texH = 1;
    if (sp && sp->texture()) {
        tex = sp->texture()->Upload(ctx.renderer);
        texW = sp->texture()->width();
        texH = sp->texture()->height();
        const Rect &sr = sp->rect();
        src = Rect(sr.x, static_cast<float>(texH) - (sr.y + sr.height), sr.width, sr.height);
        if (preserveAspect && sr.width > 0 && sr.height > 0 && r.width > 0 && r.height > 0) {
            float aspect = sr.width / sr.height;
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
            } else {
                float h = r.width / aspect;
                r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
            }
        }
    }
    if (missing)
        c = Color(kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, c.a);
    float amount = type == ImageType::Filled ? mathf::Clamp01(fillAmount) : 1.0f;
    if (amount <= 0.0f)
        return;

    if (amount < 1.0f && fillMethod != FillMethod::Radial360) {
        // Linear fills crop the rectangle and the source alike.
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromFar = fillOrigin == 1;
        if (horizontal) {
            float w = r.width * amount, sw = src.width * amount;
            r = Rect(fromFar ? r.xMax() - w : r.x, r.y, w, r.height);
            src = Rect(fromFar ? src.xMax() - sw : src.x, src.y, sw, src.height);
        } else {
            float h = r.height * amount, sh = src.height * amount;
            r = Rect(r.x, fromFar ? r.yMax() - h : r.y, r.width, h);
            // Source rows run top-down: the bottom of the picture is the end of the rect.
            src = Rect(src.x, fromFar ? src.y : src.yMax() - sh, src.width, sh);
        }
        amount = 1.0f;
    }

    if (amount >= 1.0f) {
        Vector2 corners[4];
        ScreenCorners(ctx.canvas, r, corners);
        if (tex)
            ctx.renderer.DrawImage(tex, sp->texture()->pixels(), &src, corners, c);
        else
            ctx.renderer.FillQuad(corners, c);
        return;
    }

    // Radial fill: a fan from the centre over the swept angle.
    static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = 360.0f * amount * (fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles;
    for (float s = 0.0f; s < std::fabs(sweep); s += 5.0f)
        angles.push_back(start + (sweep < 0 ? -s : s));
    angles.push_back(start + sweep);
    for (float corner : {std::atan2(r.height, r.width) * mathf::Rad2Deg}) {
        float cornerAngles[4] = {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner};
        for (float ca : cornerAngles)
            for (int turn = -2; turn <= 2; ++turn) {
                float a = ca + 360.0f * static_cast<float>(turn);
                float rel = (a - start) * (sweep < 0 ? -1.0f : 1.0f);
                if (rel > 0.0f && rel < std::fabs(sweep))
                    angles.push_back(a);
            }
    }
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return sweep < 0 ? a > b : a < b; });
    std::vector<Vector2> local;
    local.push_back(r.Center());
    for (float a : angles)
        local.push_back(EdgePoint(r, a));
    size_t n = local.size();
    std::vector<float> xy(n * 2), uv(n * 2);
    std::vector<Color> colors(n, c);
    const Transform *t = transform();
    for (size_t i = 0; i < n; ++i) {
        Vector2 s = ctx.canvas.WorldToScreen(t->TransformPoint({local[i].x, local[i].y, 0}));
        xy[i * 2] = s.x;
        xy[i * 2 + 1] = s.y;
        float fu = r.width > 0 ? (local[i].x - r.x) / r.width : 0.0f;
        float fv = r.height > 0 ? 1.0f - (local[i].y - r.y) / r.height : 0.0f;
        uv[i * 2] = (src.x + fu * src.width) / static_cast<float>(texW);
        uv[i * 2 + 1] = (src.y + fv * src.height) / static_cast<float>(texH);
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < n; ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    for (Color &col : colors)
        col = Color(std::min(col.r, 1.0f), std::min(col.g, 1.0f), std::min(col.b, 1.0f), col.a);
    ctx.renderer.DrawTriangles(tex, xy.data(), colors.data(), tex ? uv.data() : nullptr, static_cast<int>(n),
                               indices.data(), static_cast<int>(indices.size()));
}

} // namespace engine
