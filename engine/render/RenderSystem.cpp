/*
 * Turns the scene's enabled drawables into a finished frame. Render decides whether the frame is
 * drawn at all; DrawFrame then goes through the cameras and lays the passes and debug lines over
 * them. For each camera, DrawWorld gathers sprites, lines and particles into one sorted list and
 * projects them to screen pixels, after which the passes and post effects work on the result. The
 * renderer's target and clip are shared state, so each step sets the ones it needs. Read-backs
 * compare _drawnFrame with the clock and draw the frame first when it has not been drawn yet.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/imageOperations.h"

namespace engine {

namespace {

// The system made last is the current one; a destructor clears this only while it still points to
// its own object.
RenderSystem *g_current = nullptr;

enum class ItemKind { Sprite, Line, Particles };

// A layer outside 0 to 31 is seen by no camera, and the range check also keeps the shift defined.
// Layer 3 tests bit value 8 of the mask.
bool InMask(const Camera &camera, const Component &c) {
    int layer = c.gameObject()->layer();
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

// Compares the box around the corners with the view, so the corners may come in any order, as
// flips and rotation leave them. A rotated quad whose box alone reaches the view is still drawn.
bool Offscreen(const Vector2 c[4], const Rect &view) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x), y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    return x1 < view.x || x0 > view.xMax() || y1 < view.y || y0 > view.yMax();
}

Color WithMaterial(Color c, const MaterialProperties &m) {
    if (m.HasColor("_Color"))
        c = c * m.GetColor("_Color");
    if (m.HasColor("_TintColor"))
        c = c * m.GetColor("_TintColor");
    float bright = m.GetFloat("_Bright", 1.0f);
    return {c.r * bright, c.g * bright, c.b * bright, c.a};
}

} // namespace

// One entry of DrawWorld's list. The sort keys are copied in, so sorting does not go back to the
// components, and kind records which type component may be cast to.
struct RenderSystem::DrawItem {
    int layer = 0;
    int order = 0;
    float y = 0.0f;
    float z = 0.0f;
    unsigned long long sequence = 0;
    ItemKind kind = ItemKind::Sprite;
    Component *component = nullptr;
};

RenderSystem::RenderSystem(EngineContext &engine, const RendererOptions &options)
    : _engine(engine), _renderer(std::make_unique<Renderer>(options)), _sprites(&engine.assets()),
      _fonts(std::make_unique<FontLibrary>(&engine.assets())) {
    g_current = this;
    // Set here already, so code that asks for the screen size before the first Render gets the
    // real one.
    Screen::SetSize(_renderer->width(), _renderer->height());
}

// The placeholder labels hold textures made by the renderer, and SDL destroys a renderer's
// textures along with it, so they have to be released before it.
RenderSystem::~RenderSystem() {
    _passes.clear();
    _placeholderLabels.clear();
    _fonts.reset();
    _renderer.reset();
    DebugOverlay::Clear();
    if (g_current == this)
        g_current = nullptr;
}

RenderSystem *RenderSystem::Current() {
    return g_current;
}

void RenderSystem::AddPass(std::unique_ptr<RenderPass> pass) { _passes.push_back(std::move(pass)); }

// A new request replaces the one before it and clears the written flag, so another screenshot can
// follow one that is done. A negative frame asks for none.
void RenderSystem::RequestScreenshot(std::filesystem::path file, int64_t frame, bool quitAfter) {
    _screenshotFile = std::move(file);
    _screenshotFrame = frame;
    _quitAfterScreenshot = quitAfter;
    _screenshotWritten = false;
}

PixelBuffer RenderSystem::CaptureFrame() {
    EnsureDrawn();
    _renderer->SetTarget(nullptr, 0, 0);
    return _renderer->ReadPixels();
}

// Cameras fill the texture while the frame is drawn, so the frame comes first. The target goes
// back to the screen afterwards; a texture that cannot be had gives an empty buffer.
PixelBuffer RenderSystem::ReadPixels(RenderTexture &texture) {
    EnsureDrawn();
    SDL_Texture *t = texture.Target(*_renderer);
    if (!t)
        return {};
    _renderer->SetTarget(t, texture.width(), texture.height());
    PixelBuffer out = _renderer->ReadPixels();
    _renderer->SetTarget(nullptr, 0, 0);
    return out;
}

void RenderSystem::Render() {
    if (!_renderer->ok())
        return;
    Screen::SetSize(_renderer->width(), _renderer->height());
    int64_t frame = _engine.time().frameCount();
    // Compared with >=, so a request for a frame that has already passed is met by the next
    // Render.
    bool screenshotDue = _screenshotFrame >= 0 && frame >= _screenshotFrame && !_screenshotWritten;
    if (!drawsEveryFrame() && !screenshotDue) {
        // Nobody sees this frame. The passes still lay out, so game code reads the same
        // rectangles as when it is drawn; the debug lines of the frame are dropped.
        for (size_t i = 0; i < _passes.size(); ++i)
            _passes[i]->BeginFrame(*this);
        DebugOverlay::Clear();
        return;
    }
    DrawFrame();
    if (screenshotDue) {
        // Set before the file is written, so a failed write is not tried again every frame. The
        // quit below does not depend on the write either.
        _screenshotWritten = true;
        // Read before Present, as SDL does not define what the back buffer holds after it.
        // DrawFrame has just set _drawnFrame, so this does not draw a second time.
        PixelBuffer pixels = CaptureFrame();
        if (pixels.SavePng(_screenshotFile))
            Log::Info("Screenshot of frame " + std::to_string(frame) + " written to " + _screenshotFile.string());
        if (_quitAfterScreenshot)
            _engine.RequestQuit();
    }
    _renderer->Present();
}

// Draws on demand when Render skipped the frame or has not run yet. Once _drawnFrame equals the
// clock's frame, further read-backs in that frame reuse the picture.
void RenderSystem::EnsureDrawn() {
    if (_renderer->ok() && _drawnFrame != _engine.time().frameCount())
        DrawFrame();
}

void RenderSystem::DrawFrame() {
    // The index loop looks up size and element afresh each time, so a pass that adds another from
    // inside its call does not break the loop.
    for (size_t i = 0; i < _passes.size(); ++i)
        _passes[i]->BeginFrame(*this);
    _renderer->SetTarget(nullptr, 0, 0);
    _renderer->SetClip(nullptr);
    std::vector<Camera *> cameras = Camera::allCameras();
    // The first camera drawing into the frame fills it anyway when its background covers it all.
    auto firstOnScreen = std::find_if(cameras.begin(), cameras.end(), [](Camera *c) { return !c->targetTexture; });
    bool covered = false;
    if (firstOnScreen != cameras.end() && (*firstOnScreen)->clearFlags == CameraClearFlags::SolidColor) {
        Rect view = (*firstOnScreen)->pixelRect();
        covered = view.x <= 0.0f && view.y <= 0.0f && view.xMax() >= static_cast<float>(_renderer->width()) &&
                  view.yMax() >= static_cast<float>(_renderer->height());
    }
    // Without a background over the whole frame, the parts outside the cameras' viewports would
    // keep old pixels. Cameras that draw into a texture do not count, since they put nothing on
    // the screen.
    if (!covered)
        _renderer->Clear(Color::Black());
    for (Camera *cam : cameras)
        DrawCamera(*cam);
    _renderer->SetTarget(nullptr, 0, 0);
    for (size_t i = 0; i < _passes.size(); ++i)
        _passes[i]->DrawOverScreen(*this);
    DrawDebugOverlay();
    ++_framesDrawn;
    _drawnFrame = _engine.time().frameCount();
}

void RenderSystem::DrawCamera(Camera &camera) {
    if (camera.targetTexture) {
        SDL_Texture *t = camera.targetTexture->Target(*_renderer);
        // Without a texture to draw into, the camera is skipped whole, its passes and effects
        // included.
        if (!t)
            return;
        _renderer->SetTarget(t, camera.targetTexture->width(), camera.targetTexture->height());
    } else {
        _renderer->SetTarget(nullptr, 0, 0);
    }
    Rect view = camera.pixelRect();
    _renderer->SetClip(&view);
    // With any other clear flag nothing is filled, and the camera draws over what its target
    // already holds.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        Color bg = camera.backgroundColor;
        _renderer->SetClip(nullptr);
        Vector2 c[4] = {{view.x, view.y}, {view.xMax(), view.y}, {view.xMax(), view.yMax()}, {view.x, view.yMax()}};
        // The quad is exactly the viewport, so it needs no clip. Alpha 1 without blending replaces
        // the old pixels instead of mixing with them.
        _renderer->FillQuad(c, Color(bg.r, bg.g, bg.b, 1.0f), BlendMode::None);
        _renderer->SetClip(&view);
    }
    DrawWorld(camera);
    for (size_t i = 0; i < _passes.size(); ++i)
        _passes[i]->DrawOverCamera(*this, camera, view);
    _renderer->SetClip(nullptr);
    RunPostEffects(camera);
}

void RenderSystem::DrawWorld(Camera &camera) {
    std::vector<DrawItem> items;
    items.reserve(RenderList<SpriteRenderer>::All().size() + 16);
    auto add = [&](Component *c, ItemKind kind, const std::string &layer, int order, unsigned long long seq) {
        if (!InMask(camera, *c))
            return;
        Vector3 p = c->transform()->position();
        items.push_back({SortingLayers::IndexOf(layer), order, p.y, p.z, seq, kind, c});
    };
    // Items that would draw nothing are left out here: unnamed sprites, lines of fewer than two
    // points and systems with no live particles. DrawLine relies on this, as it reads the last
    // point without checking.
    for (SpriteRenderer *s : RenderList<SpriteRenderer>::All())
        if (!s->sprite.empty())
            add(s, ItemKind::Sprite, s->sortingLayerName, s->sortingOrder, s->enableSequence());
    for (LineRenderer *l : RenderList<LineRenderer>::All())
        if (l->positionCount() >= 2)
            add(l, ItemKind::Line, l->sortingLayerName, l->sortingOrder, l->enableSequence());
    for (ParticleSystem *p : RenderList<ParticleSystem>::All())
        if (p->particleCount() > 0)
            add(p, ItemKind::Particles, p->sortingLayerName, p->sortingOrder, p->enableSequence());
    // Later items cover earlier ones. Within a layer and order, a higher y is drawn first, so an
    // object at y 1 covers one at y 2; then the larger z goes first. The enable sequence settles
    // ties within one kind, which list position could not do, because RenderList::Remove moves the
    // last item into the gap.
    std::sort(items.begin(), items.end(), [](const DrawItem &a, const DrawItem &b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        if (a.y != b.y)
            return a.y > b.y;
        if (a.z != b.z)
            return a.z > b.z;
        return a.sequence < b.sequence;
    });
    for (const DrawItem &item : items) {
        switch (item.kind) {
        case ItemKind::Sprite:
            DrawSprite(camera, *static_cast<SpriteRenderer *>(item.component));
            break;
        case ItemKind::Line:
            DrawLine(camera, *static_cast<LineRenderer *>(item.component));
            break;
        case ItemKind::Particles:
            DrawParticles(camera, *static_cast<ParticleSystem *>(item.component));
            break;
        }
    }
}

void RenderSystem::DrawSprite(const Camera &camera, SpriteRenderer &sr) {
    // The lookup by name runs only when the name differs from the cached one, not on every draw.
    if (sr.cachedKey() != sr.sprite)
        sr.SetCachedSprite(sr.sprite, _sprites.GetSprite(sr.sprite));
    const Sprite *sprite = sr.cachedSprite().get();
    const Transform *t = sr.transform();
    Vector3 pos = t->position();
    Quaternion rot = t->rotation();
    Vector3 scale = t->lossyScale();
    // A sprite that was not found still takes a place of one unit, centred on the object, for the
    // placeholder.
    Vector2 size = sprite ? sprite->worldSize() : Vector2(1.0f, 1.0f);
    Vector2 pivot = sprite ? sprite->pivot() : Vector2(0.5f, 0.5f);
    // Edges relative to the pivot, before scaling: width 4 with pivot 0.25 runs from -1 to 3, and
    // flipX makes that 1 to -3.
    float x0 = -pivot.x * size.x, x1 = x0 + size.x, y0 = -pivot.y * size.y, y1 = y0 + size.y;
    // Mirroring the corners about the pivot (not reordering them) mirrors the picture.
    if (sr.flipX)
        x0 = -x0, x1 = -x1;
    if (sr.flipY)
        y0 = -y0, y1 = -y1;
    Vector3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) {
        // The order matters: scale along the object's own axes, then rotate, then move. Scaling
        // after the rotation would shear a turned sprite.
        Vector3 s = camera.WorldToScreenPoint(pos + rot * Vector3::Scale(scale, local[i]));
        corners[i] = {s.x, s.y};
    }
    if (Offscreen(corners, camera.pixelRect()))
        return;
    if (!sprite) {
        DrawPlaceholder(sr.sprite, corners);
        return;
    }
    Texture &tex = *sprite->texture();
    SDL_Texture *gpu = tex.Upload(*_renderer);
    const Rect &r = sprite->rect();
    // The sprite's rectangle counts y up from the bottom of the texture, but the source rectangle
    // counts down from the top. In a texture 64 high, a rectangle at y 0 with height 16 starts at
    // 48.
    Rect src(r.x, static_cast<float>(tex.height()) - (r.y + r.height), r.width, r.height);
    const MaterialProperties &m = sr.material();
    // The outline is the sprite's silhouette drawn four times, each moved by one screen pixel,
    // before the sprite itself covers the middle. The rim therefore stays one pixel wide at every
    // zoom, and it fades with the sprite's alpha.
    if (m.GetFloat("_Outline", 0.0f) > 0.5f) {
        Color oc = m.GetColor("_OutlineColor", Color::White());
        if (SDL_Texture *silhouette = tex.UploadSilhouette(*_renderer)) {
            static const Vector2 kOffsets[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const Vector2 &o : kOffsets) {
                Vector2 shifted[4] = {corners[0] + o, corners[1] + o, corners[2] + o, corners[3] + o};
                _renderer->DrawImage(silhouette, tex.silhouettePixels(), &src, shifted,
                                     Color(oc.r, oc.g, oc.b, oc.a * sr.color.a));
            }
        }
    }
    _renderer->DrawImage(gpu, tex.pixels(), &src, corners, WithMaterial(sr.color, m));
}

void RenderSystem::DrawPlaceholder(const std::string &key, const Vector2 corners[4]) {
    _renderer->FillQuad(corners, Color(1.0f, 0.0f, 1.0f, 0.85f));
    // Each missing name is rendered as text once and kept. An entry without a texture is kept too,
    // so a label that failed is not made again every frame.
    auto it = _placeholderLabels.find(key);
    if (it == _placeholderLabels.end()) {
        TextStyle style;
        style.pixelSize = 12;
        style.color = Color::White();
        style.richText = false;
        PixelBuffer pixels = _fonts->Render(key, style);
        GpuTexture gpu;
        gpu.Reset(_renderer->CreateTexture(pixels));
        it = _placeholderLabels
                 .emplace(key, std::make_pair(std::move(gpu), std::make_pair(pixels.width(), pixels.height())))
                 .first;
    }
    SDL_Texture *label = it->second.first.get();
    if (!label)
        return;
    auto [w, h] = it->second.second;
    // The midpoint of two opposite corners is the centre even when the quad is rotated or flipped.
    // The label is drawn there upright in its own pixel size, whatever the object's scale.
    Vector2 c((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    float hw = static_cast<float>(w) * 0.5f, hh = static_cast<float>(h) * 0.5f;
    Vector2 q[4] = {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}};
    _renderer->DrawTexture(label, nullptr, w, h, q, Color::White());
}

void RenderSystem::DrawLine(const Camera &camera, const LineRenderer &line) {
    const Transform *t = line.transform();
    std::vector<Vector3> world;
    world.reserve(line.positions.size() + 1);
    for (const Vector3 &p : line.positions)
        world.push_back(line.useWorldSpace ? p : t->TransformPoint(p));
    // Closes the loop by repeating the first point; with two points that would only retrace the
    // same segment.
    if (line.loop && world.size() > 2)
        world.push_back(world.front());
    size_t n = world.size();
    std::vector<Vector2> screen(n);
    // Distance along the line in world units, used for width, colour and texture. Segments of
    // length 3 and 1 give 0, 3 and 4, so the middle point lies at fraction 0.75.
    std::vector<float> cumulative(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        Vector3 s = camera.WorldToScreenPoint(world[i]);
        screen[i] = {s.x, s.y};
        if (i > 0)
            cumulative[i] = cumulative[i - 1] + Vector3::Distance(world[i - 1], world[i]);
    }
    float total = cumulative.back();
    float pixelsPerUnit = 1.0f / camera.unitsPerPixel();
    Color tint = WithMaterial(Color::White(), line.material());
    std::shared_ptr<Texture> tex = _sprites.GetTexture(line.texture);
    SDL_Texture *gpu = tex ? tex->Upload(*_renderer) : nullptr;
    float avgWidth = std::max(1e-4f, (line.startWidth + line.endWidth) * 0.5f * line.widthMultiplier);
    struct Point {
        Vector2 pos, normal;
        float halfWidth, u;
        Color color;
    };
    std::vector<Point> pts(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction runs from the previous point to the next, with an end point standing in
        // for its missing neighbour. Both segments at a bend thus share one normal and meet
        // without a gap. Coinciding neighbours have no direction, so the x axis is taken.
        Vector2 a = screen[i > 0 ? i - 1 : i], b = screen[i + 1 < n ? i + 1 : i];
        Vector2 dir = (b - a).SqrMagnitude() > 0 ? (b - a).Normalized() : Vector2(1, 0);
        float f = total > 0 ? cumulative[i] / total : 0.0f;
        float width = (line.startWidth + (line.endWidth - line.startWidth) * f) * line.widthMultiplier;
        Color c = Color::Lerp(line.startColor, line.endColor, f) * tint;
        float u = line.textureMode == LineTextureMode::Stretch ? f : cumulative[i] / avgWidth;
        // The normal is the direction turned by a quarter, and half the width is converted to
        // pixels, since the points are already on the screen.
        pts[i] = {screen[i],
                  {-dir.y, dir.x},
                  width * pixelsPerUnit * 0.5f,
                  u * line.textureScale.x + line.textureOffset.x,
                  c};
    }
    // Only u repeats along the line; v is held inside the texture, so offset 0.25 with scale 1
    // covers 0.25 to 1.
    float v0 = std::clamp(line.textureOffset.y, 0.0f, 1.0f),
          v1 = std::clamp(line.textureOffset.y + line.textureScale.y, 0.0f, 1.0f);
    std::vector<float> xy, uv;
    std::vector<Color> colors;
    std::vector<int> indices;
    // Adds one piece as four vertices, two at each end on opposite sides of the line. The shift
    // takes whole repeats off u, so that it falls within 0 to 1.
    auto quad = [&](const Point &a, const Point &b, float shift) {
        int base = static_cast<int>(colors.size());
        const Point *ends[2] = {&a, &b};
        for (const Point *p : ends) {
            Vector2 off = p->normal * p->halfWidth;
            xy.insert(xy.end(), {p->pos.x + off.x, p->pos.y + off.y, p->pos.x - off.x, p->pos.y - off.y});
            uv.insert(uv.end(), {p->u - shift, v0, p->u - shift, v1});
            colors.insert(colors.end(), {p->color, p->color});
        }
        // Two triangles that share the diagonal between vertices 1 and 2.
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    };
    auto lerpPoint = [](const Point &a, const Point &b, float f) {
        return Point{Vector2::LerpUnclamped(a.pos, b.pos, f), Vector2::LerpUnclamped(a.normal, b.normal, f),
                     a.halfWidth + (b.halfWidth - a.halfWidth) * f, a.u + (b.u - a.u) * f,
                     Color::Lerp(a.color, b.color, f)};
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        const Point &a = pts[i], &b = pts[i + 1];
        if (!gpu) {
            quad(a, b, 0.0f);
            continue;
        }
        // Split where the texture repeats, so every piece samples inside one copy of it.
        float lo = std::min(a.u, b.u), hi = std::max(a.u, b.u);
        std::vector<float> cuts{0.0f};
        // For u from 0.5 to 2.5 the cuts fall at u 1 and 2, which are fractions 0.25 and 0.75 of
        // the segment. A zero span would divide by zero, and the upper limit bounds the number of
        // pieces; in both cases the segment stays whole.
        if (hi - lo > 0.0f && hi - lo < 10000.0f)
            for (float k = std::floor(lo) + 1.0f; k < hi; k += 1.0f)
                cuts.push_back((k - a.u) / (b.u - a.u));
        cuts.push_back(1.0f);
        // When u falls along the segment, the loop yields the fractions in descending order, so
        // they need sorting.
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            Point p0 = lerpPoint(a, b, cuts[k]), p1 = lerpPoint(a, b, cuts[k + 1]);
            // The middle of the piece tells which repeat it lies in. A piece from u 1 to 2 has its
            // middle at 1.5 and shifts by 1, giving 0 to 1; its far end would have given 2.
            quad(p0, p1, std::floor((p0.u + p1.u) * 0.5f));
        }
    }
    // The whole line goes out in one call; without a texture no coordinates are passed and the
    // colours alone fill it.
    _renderer->DrawTriangles(gpu, xy.data(), colors.data(), gpu ? uv.data() : nullptr, static_cast<int>(colors.size()),
                             indices.data(), static_cast<int>(indices.size()));
}

void RenderSystem::DrawParticles(const Camera &camera, const ParticleSystem &ps) {
    std::shared_ptr<Sprite> sprite = _sprites.GetSprite(ps.sprite);
    SDL_Texture *gpu = sprite ? sprite->texture()->Upload(*_renderer) : nullptr;
    float pixelsPerUnit = 1.0f / camera.unitsPerPixel();
    Rect src;
    if (sprite) {
        const Rect &r = sprite->rect();
        src = Rect(r.x, static_cast<float>(sprite->texture()->height()) - (r.y + r.height), r.width, r.height);
    }
    for (const ParticleSystem::Particle &p : ps.particles()) {
        Vector3 s = camera.WorldToScreenPoint(p.position);
        // Half the side in pixels. Particles are upright squares whatever the shape of the sprite,
        // and neither the object's scale nor its rotation changes them after they are emitted.
        float h = p.size * pixelsPerUnit * 0.5f;
        Vector2 c[4] = {{s.x - h, s.y - h}, {s.x + h, s.y - h}, {s.x + h, s.y + h}, {s.x - h, s.y + h}};
        Color col = ps.startColor;
        // Alpha falls evenly over the life: at age 0.25 of a lifetime of 1, 0.75 of the start
        // alpha is left.
        if (ps.fadeOut)
            col.a *= 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        if (gpu)
            _renderer->DrawImage(gpu, sprite->texture()->pixels(), &src, c, col);
        else
            _renderer->FillQuad(c, col);
    }
}

void RenderSystem::RunPostEffects(Camera &camera) {
    std::vector<PostEffect *> effects;
    // Effects that would change nothing are dropped here, so a camera left with none returns
    // before any pixel is copied.
    for (PostEffect *e : camera.gameObject()->GetComponents<PostEffect>())
        if (e->isActiveAndEnabled() && !e->PassesThrough())
            effects.push_back(e);
    if (effects.empty())
        return;
    Rect view = camera.pixelRect();
    // The frame is the software renderer's own surface: effects write into it directly and only
    // the source is a copy. A render texture goes through a read-back and an upload instead.
    bool inPlace = !camera.targetTexture;
    PixelBuffer targetCopy;
    ImageView destination;
    if (inPlace) {
        destination = _renderer->FrameView(view);
    } else {
        targetCopy = _renderer->ReadPixels(&view);
        destination = targetCopy.view();
    }
    if (destination.empty())
        return;
    // The source buffer is kept between calls and made again only when the size changes, which
    // saves an allocation per frame.
    if (_postSource.width() != destination.width || _postSource.height() != destination.height)
        _postSource = PixelBuffer(destination.width, destination.height, 0);
    ImageView source = _postSource.view();
    for (PostEffect *e : effects) {
        // Copying before each effect chains them: the second one reads what the first one wrote.
        // An effect that writes nothing leaves the destination as it was.
        imageops::CopyImage(destination, source);
        e->OnRenderImage(source, destination);
    }
    // For a render texture the effects worked on a copy in memory, which reaches the texture only
    // through this upload.
    if (!inPlace)
        _renderer->WritePixels(targetCopy, Rect(view.x, view.y, static_cast<float>(targetCopy.width()),
                                                static_cast<float>(targetCopy.height())));
}

// Uses the main camera or, without one, the first in the list. If that camera draws into a
// texture, no lines appear on the screen.
void RenderSystem::DrawDebugOverlay() {
    const std::vector<DebugLine> &lines = DebugOverlay::lines();
    if (lines.empty())
        return;
    Camera *cam = Camera::main();
    if (!cam) {
        std::vector<Camera *> all = Camera::allCameras();
        cam = all.empty() ? nullptr : all.front();
    }
    if (cam && !cam->targetTexture)
        for (const DebugLine &l : lines) {
            Vector3 a = cam->WorldToScreenPoint(l.from), b = cam->WorldToScreenPoint(l.to);
            _renderer->DrawLine({a.x, a.y}, {b.x, b.y}, l.color);
        }
    // Emptied even when nothing could be drawn, so debug lines last one frame and do not pile up.
    DebugOverlay::Clear();
}

} // namespace engine
