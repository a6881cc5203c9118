/*
 * Turns a sprite and its fill, slice and aspect settings into quads, a sector or a triangle mesh.
 * Draw and PopulateMesh both begin with Resolve, which fills a Shape with the fitted rectangle,
 * texture part, colour and fill amount, and then pick a path: radial fill, sliced or tiled pieces,
 * wave strips (Draw alone) or one plain quad. Two vertical directions meet here: sprite
 * rectangles, pieces and uv count up from the bottom, while Shape::src and the sources given to
 * the renderer count down from the top. Shape colours leave out the canvas-group alpha, so a path
 * that draws must multiply it in exactly once.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/EngineContext.h"
#include "engine/core/Time.h"
#include "engine/core/mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/imageOperations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIMesh.h"

namespace engine {

namespace {

const Color kPlaceholder(1.0f, 0.0f, 1.0f, 1.0f);

// The point where a ray from the rectangle's centre at this angle leaves it.
Vector2 EdgePoint(const Rect &r, float degrees) {
    float a = degrees * mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // A direction almost parallel to a side never reaches it, so a huge distance stands in for the
    // division and the other axis wins.
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    // The nearer side is where the ray leaves. For a 200 by 100 rectangle at 45 degrees tx is
    // about 141 and ty about 71, so the point is on the top edge, 50 right of the centre and 50
    // above it.
    float t = std::min(tx, ty);
    Vector2 c = r.Center();
    return {c.x + dx * t, c.y + dy * t};
}

// A stretch along one axis, in local units for a target and in sprite pixels for a source.
struct Span {
    float at = 0.0f;
    float size = 0.0f;
};

// The three spans (near border, middle, far border) of one axis, in the target and in the sprite.
// Borders that take the sprite's whole size leave no middle to stretch; the near border's last pixel
// line stands in for it, so a target larger than the borders still closes its gap. Returns whether
// the middle is that stand-in (it is stretched, never tiled).
bool Spans(float targetAt, float targetSize, float spriteAt, float spriteSize, float nearBorder, float farBorder,
           Span target[3], Span source[3]) {
    // The near border is served first and the far one gets what is left: borders 30 and 20 on a
    // sprite of 40 become 30 and 10, so the source spans never overlap.
    nearBorder = std::clamp(nearBorder, 0.0f, spriteSize);
    farBorder = std::clamp(farBorder, 0.0f, spriteSize - nearBorder);
    float both = nearBorder + farBorder;
    // Only the target borders shrink. Borders 20 and 20 on a target of 30 give 0.75, so 15 each
    // and no middle, while their sources stay whole and are squeezed rather than cut.
    float shrink = both > targetSize && both > 0.0f ? targetSize / both : 1.0f;
    float nearTarget = nearBorder * shrink, farTarget = farBorder * shrink;
    target[0] = {targetAt, nearTarget};
    target[1] = {targetAt + nearTarget, std::max(0.0f, targetSize - nearTarget - farTarget)};
    target[2] = {targetAt + targetSize - farTarget, farTarget};
    source[0] = {spriteAt, nearBorder};
    source[1] = {spriteAt + nearBorder, spriteSize - both};
    source[2] = {spriteAt + spriteSize - farBorder, farBorder};
    if (source[1].size > 0.0f || target[1].size <= 0.0f || spriteSize <= 0.0f)
        return false;
    const float line = std::min(1.0f, spriteSize);
    // For a sprite of 10 with borders 5 and 5 the line starts at 4 and is 1 long. The clamp keeps
    // it inside the sprite when the near border is 0.
    source[1] = {std::clamp(spriteAt + nearBorder - line, spriteAt, spriteAt + spriteSize - line), line};
    return true;
}

// Repeats of one span: whole tiles of the source's size, the last one cut (its source too).
void Repeat(const Span &target, const Span &source, bool tile, std::vector<std::pair<Span, Span>> &out) {
    out.clear();
    // Callers reuse out, so it is cleared before this exit and an empty span yields no pieces. A
    // source of size 0 would also never move the tiling loop forward.
    if (target.size <= 0.0f || source.size <= 0.0f)
        return;
    if (!tile) {
        out.push_back({target, source});
        return;
    }
    // A target of 25 with a source of 10 gives tiles of 10, 10 and 5. The last source is cut to 5
    // as well, so the picture is cropped there and not squeezed.
    for (float at = 0.0f; at < target.size && out.size() < Image::kMaxPieces; at += source.size) {
        float size = std::min(source.size, target.size - at);
        out.push_back({{target.at + at, size}, {source.at, size}});
    }
}

} // namespace

std::vector<Image::Piece> Image::SlicePieces(const Rect &target, const Rect &spriteRect,
                                             const std::vector<float> &border, bool tiled) {
    // With no usable border all four stay 0, the outer spans are empty and the middle span is the
    // whole sprite.
    float l = 0, b = 0, r = 0, t = 0;
    if (border.size() >= 4) {
        l = border[0];
        b = border[1];
        r = border[2];
        t = border[3];
    }
    Span tx[3], sx[3], ty[3], sy[3];
    // A sprite 32 wide with borders of 8 over a target of 100 gives target spans 8, 84, 8 and
    // source spans 8, 16, 8. Tiled, the middle then takes six columns, the last 4 wide.
    const bool seamX = Spans(target.x, target.width, spriteRect.x, spriteRect.width, l, r, tx, sx);
    const bool seamY = Spans(target.y, target.height, spriteRect.y, spriteRect.height, b, t, ty, sy);
    std::vector<Piece> pieces;
    std::vector<std::pair<Span, Span>> columns, rows;
    for (int row = 0; row < 3; ++row) {
        Repeat(ty[row], sy[row], tiled && row == 1 && !seamY, rows);
        for (int col = 0; col < 3; ++col) {
            Repeat(tx[col], sx[col], tiled && col == 1 && !seamX, columns);
            for (const auto &[rowTarget, rowSource] : rows)
                for (const auto &[colTarget, colSource] : columns) {
                    // Repeat caps one axis, but rows times columns can still be far more, so the
                    // total is capped too. The pieces so far are returned, filled from the bottom
                    // up.
                    if (pieces.size() >= kMaxPieces)
                        return pieces;
                    pieces.push_back({Rect(colTarget.at, rowTarget.at, colTarget.size, rowTarget.size),
                                      Rect(colSource.at, rowSource.at, colSource.size, rowSource.size)});
                }
        }
    }
    return pieces;
}

// What Resolve works out for the drawing paths; use it only after Resolve has returned true. It
// holds the sprite itself because those paths go on reading its rectangle and texture.
struct Image::Shape {
    std::shared_ptr<Sprite> sprite;
    // Null means a plain colour shape. The sizes below then stay 1, so dividing by them for uv is
    // still valid.
    SDL_Texture *tex = nullptr;
    int texW = 1;
    int texH = 1;
    // The rectangle drawn (local space) and the part of the texture on it (pixels, top-left origin).
    Rect r;
    Rect src;
    // Without the canvas-group alpha, which DrawMesh and Draw apply.
    Color color;
    // Below 1 only for a radial fill.
    float amount = 1.0f;
};

// Returns false when there is nothing to show: no RectTransform, or a fill amount of 0. The shape
// may be partly filled by then.
bool Image::Resolve(UIDrawContext &ctx, Shape &shape) {
    RectTransform *rt = rectTransform();
    if (!rt)
        return false;
    Rect r = rt->rect();
    // EffectiveColor multiplies by the context's alpha, so it is given a copy with alpha 1 to keep
    // the group alpha out of the shape.
    UIDrawContext opaque = ctx;
    opaque.alpha = 1.0f;
    Color c = EffectiveColor(opaque);
    std::shared_ptr<Sprite> sp = ctx.sprites.GetSprite(sprite);
    // An empty key is no error and gives the plain colour; only a key that finds no sprite gets
    // the placeholder.
    bool missing = !sprite.empty() && !sp;
    Rect src;
    if (sp && sp->texture()) {
        shape.tex = sp->texture()->Upload(ctx.renderer);
        shape.texW = sp->texture()->width();
        shape.texH = sp->texture()->height();
        const Rect &sr = sp->rect();
        // Flips the sprite's rectangle to count from the top: in a texture 256 high, y 64 with
        // height 32 becomes 256 - 96 = 160.
        src = Rect(sr.x, static_cast<float>(shape.texH) - (sr.y + sr.height), sr.width, sr.height);
        if (preserveAspect && sr.width > 0 && sr.height > 0 && r.width > 0 && r.height > 0) {
            float aspect = sr.width / sr.height;
            // A target wider than the sprite keeps its height and is narrowed around its centre: a
            // square sprite in 200 by 100 is drawn 100 wide, starting 50 in. Otherwise the width
            // is kept and the height reduced.
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
            } else {
                float h = r.width / aspect;
                r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
            }
        }
    }
    // Alpha still comes from the image's colour, so a placeholder fades like the picture it
    // replaces.
    if (missing)
        c = Color(kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, c.a);
    float amount = type == ImageType::Filled ? mathf::Clamp01(fillAmount) : 1.0f;
    if (amount <= 0.0f)
        return false;

    if (amount < 1.0f && fillMethod != FillMethod::Radial360) {
        // Linear fills crop the rectangle and the source alike.
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromFar = fillOrigin == 1;
        if (horizontal) {
            // Both widths take the same share, so the picture is uncovered and not squeezed. At
            // 0.25 from the right, a rectangle 200 wide keeps its last 50 units and the source its
            // last quarter.
            float w = r.width * amount, sw = src.width * amount;
            r = Rect(fromFar ? r.xMax() - w : r.x, r.y, w, r.height);
            src = Rect(fromFar ? src.xMax() - sw : src.x, src.y, sw, src.height);
        } else {
            float h = r.height * amount, sh = src.height * amount;
            r = Rect(r.x, fromFar ? r.yMax() - h : r.y, r.width, h);
            // Source rows run top-down: the bottom of the picture is the end of the rect.
            src = Rect(src.x, fromFar ? src.y : src.yMax() - sh, src.width, sh);
        }
        // The crop already shows the fill, so from here an amount below 1 means a radial fill and
        // nothing else.
        amount = 1.0f;
    }
    shape.sprite = std::move(sp);
    shape.r = r;
    shape.src = src;
    shape.color = c;
    shape.amount = amount;
    return true;
}

void Image::Draw(UIDrawContext &ctx) {
    Shape shape;
    if (!Resolve(ctx, shape))
        return;
    if (shape.amount < 1.0f) {
        // The sector is tried first and the fan mesh covers what the renderer declines. DrawMesh
        // multiplies in the group alpha itself, so the shape's colour goes in unchanged.
        if (!DrawSector(ctx, shape)) {
            UIMesh mesh;
            BuildFan(shape, mesh);
            DrawMesh(mesh, ctx);
        }
        return;
    }
    if (shape.tex && (type == ImageType::Sliced || type == ImageType::Tiled)) {
        Color c = shape.color;
        c.a *= ctx.alpha;
        // Slicing starts from the sprite's own rectangle, not shape.src, because borders are given
        // in its bottom-up directions; the flip to texture rows is then made per piece.
        for (const Piece &piece : SlicePieces(shape.r, shape.sprite->rect(), border, type == ImageType::Tiled)) {
            // Source rows run top-down in the texture.
            Rect pieceSource(piece.source.x, static_cast<float>(shape.texH) - (piece.source.y + piece.source.height),
                             piece.source.width, piece.source.height);
            Vector2 corners[4];
            ScreenCorners(ctx.canvas, piece.target, corners);
            ctx.renderer.DrawImage(shape.tex, shape.sprite->texture()->pixels(), &pieceSource, corners, c);
        }
        return;
    }
    // The shader is looked up only when the material asks for the wave. If it or image effects are
    // unsupported, the image falls through to the plain quad.
    const Shader *wave = material().shader() == Shader::kUiWave ? Shader::Find(Shader::kUiWave) : nullptr;
    if (shape.tex && wave && wave->isSupported() && Shader::imageEffectsSupported()) {
        DrawWave(ctx, shape);
        return;
    }
    Color c = shape.color;
    c.a *= ctx.alpha;
    Vector2 corners[4];
    ScreenCorners(ctx.canvas, shape.r, corners);
    if (shape.tex) {
        const Texture &texture = *shape.sprite->texture();
        // The plain quad alone passes the texture's stamp and _prepared; sliced pieces and wave
        // strips use the overload without them.
        ctx.renderer.DrawImage(shape.tex, texture.pixels(), texture.stamp(), &shape.src, corners, c, _prepared);
    } else {
        ctx.renderer.FillQuad(corners, c);
    }
}

bool Image::PopulateMesh(UIMesh &mesh, UIDrawContext &ctx) {
    Shape shape;
    // True with an empty mesh means "draw nothing": DrawMesh skips it, whereas false would make
    // Render call Draw.
    if (!Resolve(ctx, shape))
        return true;
    if (shape.amount < 1.0f) {
        BuildFan(shape, mesh);
        return true;
    }
    float tw = static_cast<float>(shape.texW), th = static_cast<float>(shape.texH);
    mesh.texture = shape.tex;
    if (shape.tex && (type == ImageType::Sliced || type == ImageType::Tiled)) {
        // Piece sources have the lower-left origin, as uv does.
        for (const Piece &piece : SlicePieces(shape.r, shape.sprite->rect(), border, type == ImageType::Tiled)) {
            const Rect &t = piece.target;
            const Rect &p = piece.source;
            Vector3 corners[4] = {
                {t.xMin(), t.yMin(), 0}, {t.xMax(), t.yMin(), 0}, {t.xMax(), t.yMax(), 0}, {t.xMin(), t.yMax(), 0}};
            // Uv is a share of the whole texture, not of the sprite, since a sprite may cover just
            // part of it.
            Vector2 uvs[4] = {{p.xMin() / tw, p.yMin() / th},
                              {p.xMax() / tw, p.yMin() / th},
                              {p.xMax() / tw, p.yMax() / th},
                              {p.xMin() / tw, p.yMax() / th}};
            mesh.AddQuad(corners, uvs, shape.color);
        }
        return true;
    }
    const Rect &r = shape.r;
    const Rect &src = shape.src;
    // The source's lower edge is its yMax, so it gives the smaller v. With a texture 256 high and
    // a source at 160, 32 high, v0 is 0.25 and v1 is 0.375.
    float u0 = src.x / tw, u1 = src.xMax() / tw, v0 = 1.0f - src.yMax() / th, v1 = 1.0f - src.y / th;
    Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
    Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    mesh.AddQuad(corners, uvs, shape.color);
    return true;
}

float Image::FillStart() const {
    // Degrees counter-clockwise from the right, indexed by fillOrigin: bottom, right, top, left.
    // An origin out of range is clamped to the nearest entry.
    static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    return kStart[std::clamp(fillOrigin, 0, 3)];
}

bool Image::DrawSector(UIDrawContext &ctx, const Shape &shape) const {
    // The fan's triangles cover exactly the swept sector of the rectangle, which the blitter
    // draws in its batch like any image (so a cooldown overlay does not end the batch).
    const Rect &r = shape.r;
    float start = FillStart();
    // Clockwise is negative: an amount of 0.25 from the bottom sweeps from -90 to -180 degrees,
    // the lower-left quarter. BuildFan computes the same angle and must stay in step.
    float sweep = 360.0f * shape.amount * (fillClockwise ? -1.0f : 1.0f);
    Vector2 corners[4];
    ScreenCorners(ctx.canvas, r, corners);
    const Transform *t = transform();
    auto screen = [&](const Vector2 &p) { return ctx.canvas.WorldToScreen(t->TransformPoint({p.x, p.y, 0})); };
    // The rectangle's two sides as seen on screen; the sign of their cross product tells whether
    // the transform has mirrored it.
    Vector2 u = corners[1] - corners[0], v = corners[3] - corners[0];
    // A mirrored rectangle turns the other way on screen.
    bool mirrored = u.x * v.y - u.y * v.x < 0.0f;
    FillSector sector;
    sector.centre = screen(r.Center());
    sector.start = screen(EdgePoint(r, start));
    sector.end = screen(EdgePoint(r, start + sweep));
    sector.counterClockwise = (sweep > 0.0f) != mirrored;
    // The same start and end points bound two sectors, so this flag picks the larger one: an
    // amount of 0.75 sweeps 270 degrees and is wide.
    sector.wide = std::fabs(sweep) > 180.0f;
    // As the fan's vertex colours, the colour does not brighten.
    Color c(std::min(shape.color.r, 1.0f), std::min(shape.color.g, 1.0f), std::min(shape.color.b, 1.0f),
            shape.color.a * ctx.alpha);
    const PixelBuffer *pixels = shape.tex ? &shape.sprite->texture()->pixels() : nullptr;
    return ctx.renderer.DrawImageSector(pixels, &shape.src, corners, c, sector);
}

void Image::BuildFan(const Shape &shape, UIMesh &mesh) const {
    // Radial fill: a fan from the centre over the swept angle.
    const Rect &r = shape.r;
    const Rect &src = shape.src;
    float start = FillStart();
    float sweep = 360.0f * shape.amount * (fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles;
    // Steps of 5 degrees, with the exact end added after the loop, so the fan stops at the fill
    // amount and not at the last full step.
    for (float s = 0.0f; s < std::fabs(sweep); s += 5.0f)
        angles.push_back(start + (sweep < 0 ? -s : s));
    angles.push_back(start + sweep);
    // The rectangle's corners need points of their own, or a triangle spanning one would cut it
    // off. For 200 by 100 the first is at about 26.6 degrees.
    float corner = std::atan2(r.height, r.width) * mathf::Rad2Deg;
    float cornerAngles[4] = {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner};
    for (float ca : cornerAngles)
        for (int turn = -2; turn <= 2; ++turn) {
            float a = ca + 360.0f * static_cast<float>(turn);
            // Distance travelled from the start in the sweep's direction. Corners strictly between
            // 0 and the full sweep are added, and the turns are tried because sweeps can run below
            // 0 or past 360.
            float rel = (a - start) * (sweep < 0 ? -1.0f : 1.0f);
            if (rel > 0.0f && rel < std::fabs(sweep))
                angles.push_back(a);
        }
    // Corners were appended after the end angle, and neighbours in this list become triangles, so
    // they must be put back in sweep order.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return sweep < 0 ? a > b : a < b; });
    std::vector<Vector2> local;
    local.push_back(r.Center());
    for (float a : angles)
        local.push_back(EdgePoint(r, a));
    float tw = static_cast<float>(shape.texW), th = static_cast<float>(shape.texH);
    mesh.texture = shape.tex;
    for (const Vector2 &p : local) {
        // The position within the rectangle as a share of it, fv measured from the top like src. A
        // side of size 0 uses 0 instead of dividing by it.
        float fu = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
        float fv = r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0.0f;
        Vector2 uv((src.x + fu * src.width) / tw, 1.0f - (src.y + fv * src.height) / th);
        mesh.vertices.push_back({{p.x, p.y, 0}, shape.color, uv});
    }
    // Vertex 0 is the centre, and each triangle joins it to two neighbouring edge points.
    for (size_t i = 1; i + 1 < local.size(); ++i)
        mesh.AddTriangle(0, static_cast<int>(i), static_cast<int>(i + 1));
}

void Image::DrawWave(UIDrawContext &ctx, const Shape &shape) {
    // One strip per texture row (at most 256 strips), each slid by whole texels; the columns it
    // slides past the edge repeat the edge column, as a clamped sample would.
    const Rect &r = shape.r;
    const Rect &src = shape.src;
    const PixelBuffer &pixels = shape.sprite->texture()->pixels();
    EngineContext *engine = EngineContext::CurrentOrNull();
    // Without a running engine the clock reads 0, so the wave stands still.
    float time = engine ? engine->time().time() : 0.0f;
    float frequency = material().GetFloat("_Frequency", 0.0f), magnitude = material().GetFloat("_Magnitude", 0.0f);
    int rows = std::max(1, static_cast<int>(src.height));
    int strips = std::min(rows, 256);
    Color c = shape.color;
    c.a *= ctx.alpha;
    auto draw = [&](float x0, float x1, float y0, float y1, const Rect &part) {
        // A slide of 0 or of the full width leaves one of the two parts empty, and it is skipped
        // here.
        if (x1 - x0 <= 0.0f || part.width <= 0.0f)
            return;
        Vector2 corners[4];
        ScreenCorners(ctx.canvas, Rect(x0, y0, x1 - x0, y1 - y0), corners);
        ctx.renderer.DrawImage(shape.tex, pixels, &part, corners, c);
    };
    for (int j = 0; j < strips; ++j) {
        // Integer division shares the rows out with no gap or overlap: 600 rows over 256 strips
        // begin 0 to 2, 2 to 4, 4 to 7.
        int firstRow = rows * j / strips, lastRow = rows * (j + 1) / strips;
        // Rows count from the top of the source; the strip's v runs up from the bottom.
        float vTop = 1.0f - static_cast<float>(firstRow) / static_cast<float>(rows);
        float vBottom = 1.0f - static_cast<float>(lastRow) / static_cast<float>(rows);
        float y0 = r.y + r.height * vBottom, y1 = r.y + r.height * vTop;
        float shift = imageops::WaveOffset((vTop + vBottom) * 0.5f, frequency, magnitude, time);
        float sy = src.y + static_cast<float>(firstRow), sh = static_cast<float>(lastRow - firstRow);
        // The offset is a share of the width, rounded to whole texels and limited to one full
        // width, where nothing but the edge column is left.
        float slide = std::clamp(std::round(shift * src.width), -src.width, src.width);
        float f = slide / std::max(src.width, 1.0f);
        Rect edgeRight(src.xMax() - 1.0f, sy, 1.0f, sh), edgeLeft(src.x, sy, 1.0f, sh);
        if (slide >= 0.0f) {
            // With a source 64 wide and a slide of 16, f is 0.25: the first three quarters show
            // texels 16 to 64 and the last quarter repeats the right column. A negative slide
            // mirrors this with the left column.
            draw(r.x, r.x + r.width * (1.0f - f), y0, y1, Rect(src.x + slide, sy, src.width - slide, sh));
            draw(r.x + r.width * (1.0f - f), r.xMax(), y0, y1, edgeRight);
        } else {
            draw(r.x, r.x - r.width * f, y0, y1, edgeLeft);
            draw(r.x - r.width * f, r.xMax(), y0, y1, Rect(src.x, sy, src.width + slide, sh));
        }
    }
}

} // namespace engine
