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
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    Vector2 c = r.Center();
    return {c.x + dx * t, c.y + dy * t};
}

} // namespace

struct Image::Shape {
    std::shared_ptr<Sprite> sprite;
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

bool Image::Resolve(UIDrawContext &ctx, Shape &shape) {
    RectTransform *rt = rectTransform();
    if (!rt)
        return false;
    Rect r = rt->rect();
    UIDrawContext opaque = ctx;
    opaque.alpha = 1.0f;
    Color c = EffectiveColor(opaque);
    std::shared_ptr<Sprite> sp = ctx.sprites.GetSprite(sprite);
    bool missing = !sprite.empty() && !sp;
    Rect src;
    if (sp && sp->texture()) {
        shape.tex = sp->texture()->Upload(ctx.renderer);
        shape.texW = sp->texture()->width();
        shape.texH = sp->texture()->height();
        const Rect &sr = sp->rect();
        src = Rect(sr.x, static_cast<float>(shape.texH) - (sr.y + sr.height), sr.width, sr.height);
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
        return false;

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
        UIMesh mesh;
        BuildFan(shape, mesh);
        DrawMesh(mesh, ctx);
        return;
    }
    const Shader *wave = material().shader() == Shader::kUiWave ? Shader::Find(Shader::kUiWave) : nullptr;
    if (shape.tex && wave && wave->isSupported() && Shader::imageEffectsSupported()) {
        DrawWave(ctx, shape);
        return;
    }
    Color c = shape.color;
    c.a *= ctx.alpha;
    Vector2 corners[4];
    ScreenCorners(ctx.canvas, shape.r, corners);
    if (shape.tex)
        ctx.renderer.DrawImage(shape.tex, shape.sprite->texture()->pixels(), &shape.src, corners, c);
    else
        ctx.renderer.FillQuad(corners, c);
}

bool Image::PopulateMesh(UIMesh &mesh, UIDrawContext &ctx) {
    Shape shape;
    if (!Resolve(ctx, shape))
        return true;
    if (shape.amount < 1.0f) {
        BuildFan(shape, mesh);
        return true;
    }
    const Rect &r = shape.r;
    const Rect &src = shape.src;
    float tw = static_cast<float>(shape.texW), th = static_cast<float>(shape.texH);
    float u0 = src.x / tw, u1 = src.xMax() / tw, v0 = 1.0f - src.yMax() / th, v1 = 1.0f - src.y / th;
    Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
    Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    mesh.texture = shape.tex;
    mesh.AddQuad(corners, uvs, shape.color);
    return true;
}

void Image::BuildFan(const Shape &shape, UIMesh &mesh) const {
    // Radial fill: a fan from the centre over the swept angle.
    const Rect &r = shape.r;
    const Rect &src = shape.src;
    static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = 360.0f * shape.amount * (fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles;
    for (float s = 0.0f; s < std::fabs(sweep); s += 5.0f)
        angles.push_back(start + (sweep < 0 ? -s : s));
    angles.push_back(start + sweep);
    float corner = std::atan2(r.height, r.width) * mathf::Rad2Deg;
    float cornerAngles[4] = {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner};
    for (float ca : cornerAngles)
        for (int turn = -2; turn <= 2; ++turn) {
            float a = ca + 360.0f * static_cast<float>(turn);
            float rel = (a - start) * (sweep < 0 ? -1.0f : 1.0f);
            if (rel > 0.0f && rel < std::fabs(sweep))
                angles.push_back(a);
        }
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return sweep < 0 ? a > b : a < b; });
    std::vector<Vector2> local;
    local.push_back(r.Center());
    for (float a : angles)
        local.push_back(EdgePoint(r, a));
    float tw = static_cast<float>(shape.texW), th = static_cast<float>(shape.texH);
    mesh.texture = shape.tex;
    for (const Vector2 &p : local) {
        float fu = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
        float fv = r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0.0f;
        Vector2 uv((src.x + fu * src.width) / tw, 1.0f - (src.y + fv * src.height) / th);
        mesh.vertices.push_back({{p.x, p.y, 0}, shape.color, uv});
    }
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
    float time = engine ? engine->time().time() : 0.0f;
    float frequency = material().GetFloat("_Frequency", 0.0f), magnitude = material().GetFloat("_Magnitude", 0.0f);
    int rows = std::max(1, static_cast<int>(src.height));
    int strips = std::min(rows, 256);
    Color c = shape.color;
    c.a *= ctx.alpha;
    auto draw = [&](float x0, float x1, float y0, float y1, const Rect &part) {
        if (x1 - x0 <= 0.0f || part.width <= 0.0f)
            return;
        Vector2 corners[4];
        ScreenCorners(ctx.canvas, Rect(x0, y0, x1 - x0, y1 - y0), corners);
        ctx.renderer.DrawImage(shape.tex, pixels, &part, corners, c);
    };
    for (int j = 0; j < strips; ++j) {
        int firstRow = rows * j / strips, lastRow = rows * (j + 1) / strips;
        // Rows count from the top of the source; the strip's v runs up from the bottom.
        float vTop = 1.0f - static_cast<float>(firstRow) / static_cast<float>(rows);
        float vBottom = 1.0f - static_cast<float>(lastRow) / static_cast<float>(rows);
        float y0 = r.y + r.height * vBottom, y1 = r.y + r.height * vTop;
        float shift = imageops::WaveOffset((vTop + vBottom) * 0.5f, frequency, magnitude, time);
        float sy = src.y + static_cast<float>(firstRow), sh = static_cast<float>(lastRow - firstRow);
        float slide = std::clamp(std::round(shift * src.width), -src.width, src.width);
        float f = slide / std::max(src.width, 1.0f);
        Rect edgeRight(src.xMax() - 1.0f, sy, 1.0f, sh), edgeLeft(src.x, sy, 1.0f, sh);
        if (slide >= 0.0f) {
            draw(r.x, r.x + r.width * (1.0f - f), y0, y1, Rect(src.x + slide, sy, src.width - slide, sh));
            draw(r.x + r.width * (1.0f - f), r.xMax(), y0, y1, edgeRight);
        } else {
            draw(r.x, r.x - r.width * f, y0, y1, edgeLeft);
            draw(r.x - r.width * f, r.xMax(), y0, y1, Rect(src.x, sy, src.width + slide, sh));
        }
    }
}

} // namespace engine
