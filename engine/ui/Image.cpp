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

struct Span {
    float at = 0.0f;
    float size = 0.0f;
};

// The three spans (near border, middle, far border) of one axis, in the target and in the sprite.
void Spans(float targetAt, float targetSize, float spriteAt, float spriteSize, float nearBorder, float farBorder,
           Span target[3], Span source[3]) {
    nearBorder = std::clamp(nearBorder, 0.0f, spriteSize);
    farBorder = std::clamp(farBorder, 0.0f, spriteSize - nearBorder);
    float both = nearBorder + farBorder;
    float shrink = both > targetSize && both > 0.0f ? targetSize / both : 1.0f;
    float nearTarget = nearBorder * shrink, farTarget = farBorder * shrink;
    target[0] = {targetAt, nearTarget};
    target[1] = {targetAt + nearTarget, std::max(0.0f, targetSize - nearTarget - farTarget)};
    target[2] = {targetAt + targetSize - farTarget, farTarget};
    source[0] = {spriteAt, nearBorder};
    source[1] = {spriteAt + nearBorder, spriteSize - both};
    source[2] = {spriteAt + spriteSize - farBorder, farBorder};
}

// Repeats of one span: whole tiles of the source's size, the last one cut (its source too).
void Repeat(const Span &target, const Span &source, bool tile, std::vector<std::pair<Span, Span>> &out) {
    out.clear();
    if (target.size <= 0.0f || source.size <= 0.0f)
        return;
    if (!tile) {
        out.push_back({target, source});
        return;
    }
    for (float at = 0.0f; at < target.size && out.size() < Image::kMaxPieces; at += source.size) {
        float size = std::min(source.size, target.size - at);
        out.push_back({{target.at + at, size}, {source.at, size}});
    }
}

} // namespace

std::vector<Image::Piece> Image::SlicePieces(const Rect &target, const Rect &spriteRect,
                                             const std::vector<float> &border, bool tiled) {
    float l = 0, b = 0, r = 0, t = 0;
    if (border.size() >= 4) {
        l = border[0];
        b = border[1];
        r = border[2];
        t = border[3];
    }
    Span tx[3], sx[3], ty[3], sy[3];
    Spans(target.x, target.width, spriteRect.x, spriteRect.width, l, r, tx, sx);
    Spans(target.y, target.height, spriteRect.y, spriteRect.height, b, t, ty, sy);
    std::vector<Piece> pieces;
    std::vector<std::pair<Span, Span>> columns, rows;
    for (int row = 0; row < 3; ++row) {
        Repeat(ty[row], sy[row], tiled && row == 1, rows);
        for (int col = 0; col < 3; ++col) {
            Repeat(tx[col], sx[col], tiled && col == 1, columns);
            for (const auto &[rowTarget, rowSource] : rows)
                for (const auto &[colTarget, colSource] : columns) {
                    if (pieces.size() >= kMaxPieces)
                        return pieces;
                    pieces.push_back({Rect(colTarget.at, rowTarget.at, colTarget.size, rowTarget.size),
                                      Rect(colSource.at, rowSource.at, colSource.size, rowSource.size)});
                }
        }
    }
    return pieces;
}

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
    if ((type == ImageType::Sliced || type == ImageType::Tiled) && tex) {
        for (const Piece &piece : SlicePieces(r, sp->rect(), border, type == ImageType::Tiled)) {
            // Source rows run top-down in the texture.
            Rect pieceSource(piece.source.x, static_cast<float>(texH) - (piece.source.y + piece.source.height),
                             piece.source.width, piece.source.height);
            Vector2 corners[4];
            ScreenCorners(ctx.canvas, piece.target, corners);
            ctx.renderer.DrawImage(tex, sp->texture()->pixels(), &pieceSource, corners, c);
        }
        return;
    }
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
