/*
 * Draws a frame in memory, with y pointing up, and copies it to a window when one could be opened.
 * Upright pictures and alpha fills aimed at the frame become blit commands, collected in _blitter
 * and written straight into the frame surface. Rotated shapes, render textures and the remaining
 * cases go through SDL's software renderer, which draws into that same surface. Both paths hold
 * work back, so order is kept by hand: QueueBlit flushes SDL before the first command of a batch,
 * and the SDL drawing methods call FlushBlits first. The flip to SDL's top-down rows uses the
 * height of the current target.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PreparedImage.h"

namespace engine {

namespace {

// Numbers start at 1 and are not handed out twice, which leaves 0 free to mean that no renderer is
// alive.
uint64_t g_nextGeneration = 1;
uint64_t g_liveGeneration = 0;

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// A non-empty variable is enough here; whether the display really answers is found out by
// SDL_InitSubSystem in OpenWindow.
bool DisplayAvailable() {
    const char *x = std::getenv("DISPLAY");
    const char *wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

} // namespace

uint64_t Renderer::LiveGeneration() {
    return g_liveGeneration;
}

// The window comes last: it is only tried once the surface and its renderer exist, and its failure
// leaves a working offscreen renderer. Width and height are raised to at least 1, which also keeps
// the scale divisions in Present and WindowToLogical away from zero.
Renderer::Renderer(const RendererOptions &options)
    : _width(std::max(1, options.width)), _height(std::max(1, options.height)) {
    if (g_liveGeneration != 0)
        Log::Error("A second renderer was made while one is alive; the newest owns the textures");
    _generation = g_nextGeneration++;
    g_liveGeneration = _generation;
    _frame = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_frame) {
        Log::Error(std::string("Could not make the frame surface: ") + SDL_GetError());
        return;
    }
    _renderer = SDL_CreateSoftwareRenderer(_frame);
    if (!_renderer) {
        Log::Error(std::string("Could not make the software renderer: ") + SDL_GetError());
        return;
    }
    _targetWidth = _width;
    _targetHeight = _height;
    if (options.window)
        OpenWindow(options);
}

// The order matters: the upload texture belongs to the SDL renderer and goes before it, the
// renderer draws into the frame surface and goes before that, and the window closes before video
// shuts down.
Renderer::~Renderer() {
    _upload.Reset();
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_frame)
        SDL_FreeSurface(_frame);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_videoInitialised)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // An older renderer that dies after a newer one was made must not clear the newer one's
    // number.
    if (g_liveGeneration == _generation)
        g_liveGeneration = 0;
}

// Each way out before the end leaves _window null, which Present, ToggleFullscreen and the window
// conversions check for.
void Renderer::OpenWindow(const RendererOptions &options) {
    if (!DisplayAvailable()) {
        Log::Info("No display found (DISPLAY and WAYLAND_DISPLAY are unset); rendering offscreen");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info(std::string("Video could not start (") + SDL_GetError() + "); rendering offscreen");
        return;
    }
    _videoInitialised = true;
    // The frame is drawn in memory; on X11 SDL would otherwise show it through an OpenGL texture,
    // and a software OpenGL (no GPU driver) keeps a core busy and a hundred MB resident for that.
    // The X shared-memory surface is a plain copy.
    if (const char *driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width, _height, flags);
    if (!_window) {
        Log::Info(std::string("No window could be opened (") + SDL_GetError() + "); rendering offscreen");
        // Undone here together with the flag, so that the destructor does not quit the subsystem a
        // second time.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _videoInitialised = false;
        return;
    }
    _fullscreen = options.fullscreen;
}

// Returns null without a renderer, for an empty buffer or on an SDL error. The caller takes over
// the returned texture.
SDL_Texture *Renderer::CreateTexture(const PixelBuffer &pixels) {
    if (!_renderer || pixels.empty())
        return nullptr;
    SDL_Texture *t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                       pixels.height());
    if (!t) {
        Log::Error(std::string("Could not make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // The last argument is the length of a row in bytes: four bytes for an ARGB pixel, with no
    // padding between rows.
    SDL_UpdateTexture(t, nullptr, pixels.pixels().data(), pixels.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture *Renderer::CreateTargetTexture(int width, int height) {
    if (!_renderer || width <= 0 || height <= 0)
        return nullptr;
    SDL_Texture *t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t)
        Log::Error(std::string("Could not make a render texture: ") + SDL_GetError());
    else
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// A null target selects the frame, and the given size is then ignored in favour of the frame's
// own. _targetIsFrame decides whether later drawing may use blits, since those write into the
// frame surface and cannot reach a texture.
void Renderer::SetTarget(SDL_Texture *target, int width, int height) {
    if (!_renderer)
        return;
    FlushBlits();
    SDL_SetRenderTarget(_renderer, target);
    _targetIsFrame = target == nullptr;
    _clipped = false;
    _targetWidth = target ? width : _width;
    _targetHeight = target ? height : _height;
}

void Renderer::Clear(const Color &color) {
    if (!_renderer)
        return;
    // Blits still waiting would otherwise land on top of the cleared picture.
    FlushBlits();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    SDL_RenderClear(_renderer);
}

// Sets the clip twice: in SDL for its own drawing, and in _clip for the blits, which do not pass
// through SDL. No flush is needed for waiting blits, because a command carries the clip bounds
// that held when it was built.
void Renderer::SetClip(const Rect *clip) {
    if (!_renderer)
        return;
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipped = false;
        return;
    }
    int x0 = static_cast<int>(std::floor(clip->x));
    int x1 = static_cast<int>(std::ceil(clip->xMax()));
    int y0 = static_cast<int>(std::floor(clip->y));
    int y1 = static_cast<int>(std::ceil(clip->yMax()));
    // The clip grows outwards to whole pixels and is then flipped. On a target 100 high, y from
    // 10.5 to 20.2 becomes 10 to 21, so the SDL rectangle starts at row 79 and is 11 high.
    SDL_Rect r{x0, _targetHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &r);
    _clipped = true;
    // Stored as left, top, right, bottom in frame rows, with right and bottom just outside the
    // clip.
    _clip[0] = r.x;
    _clip[1] = r.y;
    _clip[2] = r.x + r.w;
    _clip[3] = r.y + r.h;
}

// Corners run bottom left, bottom right, top right, top left, so u is the bottom edge and v the
// left edge. A mirrored picture still counts as upright, because only the slant is tested, with a
// tolerance of a hundredth of a pixel. BlendMode::None is left to SDL.
bool Renderer::CanBlit(const Vector2 corners[4], BlendMode blend, const PixelBuffer &pixels) const {
    Vector2 u = corners[1] - corners[0];
    Vector2 v = corners[3] - corners[0];
    bool axisAligned = std::fabs(u.y) < 0.01f && std::fabs(v.x) < 0.01f;
    return axisAligned && _targetIsFrame && blend != BlendMode::None && !pixels.empty() && _frame;
}

void Renderer::DrawImage(SDL_Texture *texture, const PixelBuffer &pixels, const Rect *src, const Vector2 corners[4],
                         const Color &color, BlendMode blend) {
    if (!CanBlit(corners, blend, pixels)) {
        DrawTexture(texture, src, pixels.width(), pixels.height(), corners, color, blend);
        return;
    }
    BlitCommand c;
    // False means nothing would be visible, so there is nothing to queue and no reason to fall
    // back to DrawTexture.
    if (MakeBlit(pixels, src, corners, color, blend, c))
        QueueBlit(c);
}

void Renderer::DrawImage(SDL_Texture *texture, const PixelBuffer &pixels, uint64_t stamp, const Rect *src,
                         const Vector2 corners[4], const Color &color, PreparedImage &prepared) {
    if (!CanBlit(corners, BlendMode::Alpha, pixels)) {
        DrawTexture(texture, src, pixels.width(), pixels.height(), corners, color, BlendMode::Alpha);
        return;
    }
    BlitCommand c;
    if (!MakeBlit(pixels, src, corners, color, BlendMode::Alpha, c))
        return;
    // A null result leaves the command as MakeBlit built it, to be sampled and tinted when it is
    // drawn.
    if (const PixelBuffer *ready = prepared.Use(c, stamp)) {
        // Sampled and coloured already: only the alpha is left to apply.
        c.pixels = ready;
        // The prepared buffer is read whole and unflipped, and 256 stands for a factor of 1.
        // Keeping the old source rectangle, flips or tint would apply them a second time.
        c.sx0 = 0, c.sy0 = 0, c.sw = ready->width(), c.sh = ready->height();
        c.flipX = false, c.flipY = false;
        c.mr = 256, c.mg = 256, c.mb = 256;
    }
    QueueBlit(c);
}

// False means that the blitter cannot draw this shape and the caller has to find another way. True
// covers both a queued sector and one that has nothing visible to draw.
bool Renderer::DrawImageSector(const PixelBuffer *pixels, const Rect *src, const Vector2 corners[4], const Color &color,
                               const FillSector &sector) {
    // A plain colour samples one white pixel.
    static const PixelBuffer kWhite(1, 1, 0xffffffffu);
    // The white pixel is static because the command stores the buffer's address, which has to
    // outlive this call.
    const PixelBuffer &p = pixels ? *pixels : kWhite;
    if (!CanBlit(corners, BlendMode::Alpha, p))
        return false;
    BlitCommand c;
    if (!MakeBlit(p, pixels ? src : nullptr, corners, color, BlendMode::Alpha, c))
        return true;
    // The blitter works in frame rows, top down: y and the turning sense flip.
    float height = static_cast<float>(_targetHeight);
    c.sector = true;
    c.wide = sector.wide;
    // Start and end are stored as offsets from the centre, with y pointing down. With a height of
    // 200, a centre of (100, 50) and a start of (100, 90), centreY is 150 and the start offset is
    // (0, -40), which is straight up on screen.
    c.centreX = sector.centre.x, c.centreY = height - sector.centre.y;
    c.startX = sector.start.x - sector.centre.x, c.startY = sector.centre.y - sector.start.y;
    c.endX = sector.end.x - sector.centre.x, c.endY = sector.centre.y - sector.end.y;
    c.turn = sector.counterClockwise ? -1.0f : 1.0f;
    QueueBlit(c);
    return true;
}

// Turns corners, source and tint into whole-pixel numbers, and returns false when nothing would be
// drawn. It leaves c partly filled in some of those cases, so c must not be queued then. Callers
// check CanBlit first, since only the extents of upright corners are used here.
bool Renderer::MakeBlit(const PixelBuffer &pixels, const Rect *src, const Vector2 corners[4], const Color &color,
                        BlendMode blend, BlitCommand &c) const {
    if (color.a <= 0.0f)
        return false;
    Vector2 u = corners[1] - corners[0];
    Vector2 v = corners[3] - corners[0];
    Rect s = src ? *src : Rect(0, 0, static_cast<float>(pixels.width()), static_cast<float>(pixels.height()));
    float x = std::min(corners[0].x, corners[1].x);
    float yTop = static_cast<float>(_targetHeight) - std::max(corners[0].y, corners[3].y);
    float w = std::fabs(u.x), h = std::fabs(v.y);
    c.pixels = &pixels;
    // Both edges are rounded, not the width, so pictures sharing an edge meet without a gap or
    // overlap. An x of 10.4 and a width of 5.3 give columns 10 up to 16, and a neighbour starting
    // at 15.7 also begins at 16.
    c.dx0 = static_cast<int>(std::lround(x)), c.dx1 = static_cast<int>(std::lround(x + w));
    c.dy0 = static_cast<int>(std::lround(yTop)), c.dy1 = static_cast<int>(std::lround(yTop + h));
    // The frame's size is the right limit here because blits are only made while the frame is the
    // target.
    c.cx0 = 0, c.cy0 = 0, c.cx1 = _width, c.cy1 = _height;
    if (_clipped) {
        c.cx0 = std::max(c.cx0, _clip[0]), c.cy0 = std::max(c.cy0, _clip[1]);
        c.cx1 = std::min(c.cx1, _clip[2]), c.cy1 = std::min(c.cy1, _clip[3]);
    }
    c.sx0 = static_cast<int>(s.x), c.sy0 = static_cast<int>(s.y);
    // A source rectangle that runs past the right or bottom edge of the picture is cut to what
    // exists; a negative origin is rejected below.
    c.sw = std::min(static_cast<int>(s.width), pixels.width() - c.sx0);
    c.sh = std::min(static_cast<int>(s.height), pixels.height() - c.sy0);
    if (c.dx1 <= c.dx0 || c.dy1 <= c.dy0 || c.sw <= 0 || c.sh <= 0 || c.sx0 < 0 || c.sy0 < 0)
        return false;
    // Rejects a picture that lies wholly outside the clip, where the overlap would be empty in one
    // direction.
    if (std::max(c.dx0, c.cx0) >= std::min(c.dx1, c.cx1) || std::max(c.dy0, c.cy0) >= std::min(c.dy1, c.cy1))
        return false;
    c.flipX = u.x < 0;
    c.flipY = v.y < 0;
    // Factors are fixed point with 256 as 1, so 0.5 becomes 128. Colours may brighten up to 10
    // times, giving 2560, while alpha stops at 1.
    auto factor = [](float value, float hi) {
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, hi) * 256.0f));
    };
    c.mr = factor(color.r, 10.0f), c.mg = factor(color.g, 10.0f), c.mb = factor(color.b, 10.0f),
    c.ma = factor(color.a, 1.0f);
    c.additive = blend == BlendMode::Additive;
    return true;
}

void Renderer::QueueBlit(const BlitCommand &c) {
    // Only the first command of a batch needs this: SDL drawing empties the blitter before it
    // starts, so while commands are waiting SDL has nothing newer queued.
    if (_blitter.empty())
        // SDL's queued drawing must land before the copies that follow it.
        SDL_RenderFlush(_renderer);
    _blitter.Queue(c);
}

void Renderer::FlushBlits() {
    if (_frame)
        _blitter.Flush(_frame);
}

// The SDL path for pictures, used for what CanBlit refuses. The texture's size is needed apart
// from src to turn source pixels into texture coordinates for slanted corners.
void Renderer::DrawTexture(SDL_Texture *texture, const Rect *src, int textureWidth, int textureHeight,
                           const Vector2 corners[4], const Color &color, BlendMode blend) {
    if (!_renderer || !texture || color.a <= 0.0f || textureWidth <= 0 || textureHeight <= 0)
        return;
    FlushBlits();
    SDL_Rect srcRect{0, 0, textureWidth, textureHeight};
    if (src)
        srcRect = {static_cast<int>(src->x), static_cast<int>(src->y), static_cast<int>(src->width),
                   static_cast<int>(src->height)};
    Vector2 u = corners[1] - corners[0];
    Vector2 v = corners[3] - corners[0];
    bool axisAligned = std::fabs(u.y) < 0.01f && std::fabs(v.x) < 0.01f;
    float brightest = std::max({color.r, color.g, color.b});
    // One pass can multiply by 1 at most, so brighter colours take more passes, up to 10. A red of
    // 2.5 needs three passes, with factors 1, 1 and 0.5; a green of 1 beside it adds nothing after
    // the first.
    int passes = brightest > 1.0f ? std::min(10, static_cast<int>(std::ceil(brightest))) : 1;
    Uint8 alpha = Color::ToByte(color.a);
    for (int pass = 0; pass < passes; ++pass) {
        // Pass 0 draws the picture; later passes add it again, so a colour of 3 draws it three times as bright.
        auto channel = [pass](float c) { return Color::ToByte(std::clamp(c - static_cast<float>(pass), 0.0f, 1.0f)); };
        SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_SetTextureBlendMode(texture, pass == 0 ? ToSdl(blend) : SDL_BLENDMODE_ADD);
        if (axisAligned) {
            float x0 = std::min(corners[0].x, corners[1].x);
            float yTop = std::max(corners[0].y, corners[3].y);
            SDL_FRect dst{x0, static_cast<float>(_targetHeight) - yTop, std::fabs(u.x), std::fabs(v.y)};
            int flip = (u.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (v.y < 0 ? SDL_FLIP_VERTICAL : 0);
            // A picture under half a pixel wide or high is dropped altogether; the size is the
            // same in later passes, so leaving the loop is enough.
            if (dst.w < 0.5f || dst.h < 0.5f)
                return;
            if (flip == 0)
                SDL_RenderCopyF(_renderer, texture, &srcRect, &dst);
            else
                SDL_RenderCopyExF(_renderer, texture, &srcRect, &dst, 0.0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
        } else {
            // Slanted corners are drawn as two triangles. Image rows run top down, so the bottom
            // corners take v1, the far end of the source rectangle, and the top corners take v0.
            float u0 = static_cast<float>(srcRect.x) / static_cast<float>(textureWidth);
            float u1 = static_cast<float>(srcRect.x + srcRect.w) / static_cast<float>(textureWidth);
            float v0 = static_cast<float>(srcRect.y) / static_cast<float>(textureHeight);
            float v1 = static_cast<float>(srcRect.y + srcRect.h) / static_cast<float>(textureHeight);
            SDL_Color c{channel(color.r), channel(color.g), channel(color.b), alpha};
            float h = static_cast<float>(_targetHeight);
            SDL_Vertex verts[4] = {
                {{corners[0].x, h - corners[0].y}, c, {u0, v1}},
                {{corners[1].x, h - corners[1].y}, c, {u1, v1}},
                {{corners[2].x, h - corners[2].y}, c, {u1, v0}},
                {{corners[3].x, h - corners[3].y}, c, {u0, v0}},
            };
            // The tint and alpha travel in the vertices on this path, so the texture's own
            // modulation is put back to neutral.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(_renderer, texture, verts, 4, kIndices, 6);
        }
    }
}

// Picks the cheapest route that keeps the result: a queued fill for upright alpha fills on the
// frame, a direct memory fill for an opaque replacement of the whole frame, SDL for other upright
// fills, and two triangles for slanted ones.
void Renderer::FillQuad(const Vector2 corners[4], const Color &color, BlendMode blend) {
    if (!_renderer || color.a <= 0.0f)
        return;
    Vector2 u = corners[1] - corners[0];
    Vector2 v = corners[3] - corners[0];
    if (std::fabs(u.y) < 0.01f && std::fabs(v.x) < 0.01f) {
        float x0 = std::min(corners[0].x, corners[1].x);
        float y0 = std::min(corners[0].y, corners[3].y);
        SDL_FRect r{x0, static_cast<float>(_targetHeight) - (y0 + std::fabs(v.y)), std::fabs(u.x), std::fabs(v.y)};
        if (blend == BlendMode::Alpha && _targetIsFrame && _frame) {
            QueueFill(r, color);
            return;
        }
        FlushBlits();
        bool wholeFrame = x0 <= 0.0f && y0 <= 0.0f && x0 + std::fabs(u.x) >= static_cast<float>(_width) &&
                          y0 + std::fabs(v.y) >= static_cast<float>(_height);
        // FillFrame may still refuse, for instance under a clip or on a render texture, and the
        // SDL fill below then does the work.
        if (blend == BlendMode::None && wholeFrame && FillFrame(color))
            return;
        SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
        SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                               Color::ToByte(color.a));
        SDL_RenderFillRectF(_renderer, &r);
        return;
    }
    float xy[8];
    Color colors[4];
    for (int i = 0; i < 4; ++i) {
        xy[i * 2] = corners[i].x;
        xy[i * 2 + 1] = corners[i].y;
        colors[i] = color;
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(nullptr, xy, colors, nullptr, 4, kIndices, 6, blend);
}

void Renderer::QueueFill(const SDL_FRect &r, const Color &color) {
    // The pixels SDL's fill would cover: corners cut towards zero, at least one pixel each way.
    BlitCommand c;
    c.fill = true;
    c.dx0 = static_cast<int>(r.x), c.dy0 = static_cast<int>(r.y);
    // A rectangle at (10.7, 5.2) sized 0.4 by 3.9 covers column 10 alone and rows 5 to 7. This
    // differs from the rounding in MakeBlit.
    c.dx1 = c.dx0 + std::max(static_cast<int>(r.w), 1), c.dy1 = c.dy0 + std::max(static_cast<int>(r.h), 1);
    c.cx0 = 0, c.cy0 = 0, c.cx1 = _width, c.cy1 = _height;
    if (_clipped) {
        c.cx0 = std::max(c.cx0, _clip[0]), c.cy0 = std::max(c.cy0, _clip[1]);
        c.cx1 = std::min(c.cx1, _clip[2]), c.cy1 = std::min(c.cy1, _clip[3]);
    }
    if (std::max(c.dx0, c.cx0) >= std::min(c.dx1, c.cx1) || std::max(c.dy0, c.cy0) >= std::min(c.dy1, c.cy1))
        return;
    c.fillR = Color::ToByte(color.r), c.fillG = Color::ToByte(color.g), c.fillB = Color::ToByte(color.b);
    c.fillA = Color::ToByte(color.a);
    QueueBlit(c);
}

// Writes the colour over the whole frame surface, or returns false when a clip, another target or
// a surface that needs locking rules that out. The blitter must be flushed beforehand, as FillQuad
// does; SDL's queue is flushed here, or older drawing would later appear over the fill.
bool Renderer::FillFrame(const Color &color) {
    if (!_targetIsFrame || _clipped || !_frame || SDL_MUSTLOCK(_frame))
        return false;
    // SDL's fill of a frame this size bypasses the cache, so every copy drawn over it next would
    // wait for memory; filled here the frame stays at hand. The pixels are the same.
    SDL_RenderFlush(_renderer);
    uint32_t value = SDL_MapRGBA(_frame->format, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                                 Color::ToByte(color.a));
    // Filled row by row because the pitch, counted in bytes, may be larger than the visible width.
    for (int y = 0; y < _height; ++y)
        std::fill_n(reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(_frame->pixels) + y * _frame->pitch), _width,
                    value);
    return true;
}

void Renderer::FillRect(const Rect &rect, const Color &color) {
    Vector2 c[4] = {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
    FillQuad(c, color);
}

void Renderer::DrawLine(Vector2 a, Vector2 b, const Color &color) {
    if (!_renderer)
        return;
    FlushBlits();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    float h = static_cast<float>(_targetHeight);
    SDL_RenderDrawLineF(_renderer, a.x, h - a.y, b.x, h - b.y);
}

// xy and uv hold two floats per vertex and colors one entry per vertex. Positions are flipped to
// SDL's rows, but uv is passed on as given, so v counts from the top of the picture. A null uv
// gives zeros.
void Renderer::DrawTriangles(SDL_Texture *texture, const float *xy, const Color *colors, const float *uv,
                             int vertexCount, const int *indices, int indexCount, BlendMode blend) {
    if (!_renderer || vertexCount <= 0)
        return;
    FlushBlits();
    std::vector<SDL_Vertex> verts(static_cast<size_t>(vertexCount));
    float h = static_cast<float>(_targetHeight);
    for (int i = 0; i < vertexCount; ++i) {
        const Color &c = colors[i];
        verts[static_cast<size_t>(i)] = {
            {xy[i * 2], h - xy[i * 2 + 1]},
            {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)},
            {uv ? uv[i * 2] : 0.0f, uv ? uv[i * 2 + 1] : 0.0f}};
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
    }
    SDL_RenderGeometry(_renderer, texture, verts.data(), vertexCount, indices, indexCount);
}

// Reads from the current target, with rect in y-up pixels and null meaning all of it. The result
// is empty when there is no renderer, the area is empty or SDL fails.
PixelBuffer Renderer::ReadPixels(const Rect *rect) {
    if (!_renderer)
        return {};
    FlushBlits();
    SDL_Rect r{0, 0, _targetWidth, _targetHeight};
    if (rect) {
        // The low edge is cut down and the high edge rounded up, so partly covered pixels are
        // included: an x of 2.5 and a width of 4 read columns 2 to 6. Clamping trims what lies
        // outside the target.
        int x0 = std::clamp(static_cast<int>(rect->x), 0, _targetWidth);
        int y0 = std::clamp(static_cast<int>(rect->y), 0, _targetHeight);
        int x1 = std::clamp(static_cast<int>(std::ceil(rect->xMax())), 0, _targetWidth);
        int y1 = std::clamp(static_cast<int>(std::ceil(rect->yMax())), 0, _targetHeight);
        r = {x0, _targetHeight - y1, x1 - x0, y1 - y0};
    }
    if (r.w <= 0 || r.h <= 0)
        return {};
    PixelBuffer out(r.w, r.h, 0);
    if (SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_ARGB8888, out.pixels().data(), r.w * 4) != 0) {
        Log::Error(std::string("Could not read the frame back: ") + SDL_GetError());
        return {};
    }
    return out;
}

// Stretches image over rect on the current target and replaces what was there, alpha included,
// since blending is off.
void Renderer::WritePixels(const PixelBuffer &image, const Rect &rect) {
    if (!_renderer || image.empty())
        return;
    FlushBlits();
    // The texture is reused while the image size stays the same. After a failed creation it is
    // null, so the next call tries again.
    if (!_upload.get() || _uploadWidth != image.width() || _uploadHeight != image.height()) {
        _upload.Reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, image.width(),
                                        image.height()));
        _uploadWidth = image.width();
        _uploadHeight = image.height();
    }
    SDL_Texture *t = _upload.get();
    if (!t)
        return;
    SDL_UpdateTexture(t, nullptr, image.pixels().data(), image.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_FRect dst{rect.x, static_cast<float>(_targetHeight) - rect.yMax(), rect.width, rect.height};
    SDL_RenderCopyF(_renderer, t, nullptr, &dst);
}

// Gives direct access to the frame's pixels without a copy, or an empty view when the frame is not
// the target. The view points into _frame, so it must not outlive this renderer, and later drawing
// shows through it.
ImageView Renderer::FrameView(const Rect &rect) {
    if (!_renderer || !_frame || !_targetIsFrame)
        return {};
    FlushBlits();
    SDL_RenderFlush(_renderer);
    int x0 = std::clamp(static_cast<int>(rect.x), 0, _width);
    int y0 = std::clamp(static_cast<int>(rect.y), 0, _height);
    int x1 = std::clamp(static_cast<int>(std::ceil(rect.xMax())), 0, _width);
    int y1 = std::clamp(static_cast<int>(std::ceil(rect.yMax())), 0, _height);
    if (x1 <= x0 || y1 <= y0 || SDL_MUSTLOCK(_frame))
        return {};
    // The stride counts pixels, not bytes, and can exceed the view's width. The view starts at its
    // top row: in a frame 720 high, a rectangle reaching up to y 300 begins at row 420.
    int stride = _frame->pitch / 4;
    uint32_t *top = static_cast<uint32_t *>(_frame->pixels) + static_cast<ptrdiff_t>(_height - y1) * stride + x0;
    return {top, x1 - x0, y1 - y0, stride};
}

void Renderer::Present() {
    FlushBlits();
    if (!_window || !_frame)
        return;
    // The frame surface is read directly below; whatever SDL still holds queued must be in it.
    SDL_RenderFlush(_renderer);
    // Asked for on each call, because SDL's window surface becomes invalid when the window is
    // resized.
    SDL_Surface *surface = SDL_GetWindowSurface(_window);
    if (!surface)
        return;
    // The smaller ratio keeps the whole frame visible. A 1280 by 720 frame in a 1600 by 1200
    // window gets a scale of 1.25, so it is drawn 1600 by 900 with bars of 150 rows above and
    // below.
    float scale = std::min(static_cast<float>(surface->w) / static_cast<float>(_width),
                           static_cast<float>(surface->h) / static_cast<float>(_height));
    int w = static_cast<int>(static_cast<float>(_width) * scale);
    int h = static_cast<int>(static_cast<float>(_height) * scale);
    SDL_Rect dst{(surface->w - w) / 2, (surface->h - h) / 2, w, h};
    // Only the bars: the frame covers the rest.
    Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    const SDL_Rect bars[4] = {{0, 0, surface->w, dst.y},
                              {0, dst.y + h, surface->w, surface->h - (dst.y + h)},
                              {0, dst.y, dst.x, h},
                              {dst.x + w, dst.y, surface->w - (dst.x + w), h}};
    for (const SDL_Rect &bar : bars)
        if (bar.w > 0 && bar.h > 0)
            SDL_FillRect(surface, &bar, black);
    // The frame's format has an alpha channel; without this its pixels would be blended with the
    // old window contents.
    SDL_SetSurfaceBlendMode(_frame, SDL_BLENDMODE_NONE);
    if (w == _width && h == _height)
        SDL_BlitSurface(_frame, nullptr, surface, &dst);
    else
        SDL_BlitScaled(_frame, nullptr, surface, &dst);
    SDL_UpdateWindowSurface(_window);
}

void Renderer::ToggleFullscreen() {
    if (!_window)
        return;
    _fullscreen = !_fullscreen;
    SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Fractions run from the window's top left corner, and bars count as part of the window.
Vector2 Renderer::WindowFractionToLogical(float fx, float fy) const {
    int ww = _width, wh = _height;
    if (_window)
        SDL_GetWindowSize(_window, &ww, &wh);
    return WindowToLogical(fx * static_cast<float>(ww), fy * static_cast<float>(wh));
}

// Undoes the scaling and centring of Present. In a 1600 by 1200 window over a 1280 by 720 frame,
// the point (800, 150) gives (640, 720), the middle of the top edge. Points on the bars are not
// clamped, so they come out beyond the frame.
Vector2 Renderer::WindowToLogical(float x, float y) const {
    int ww = _width, wh = _height;
    if (_window)
        SDL_GetWindowSize(_window, &ww, &wh);
    float scale = std::min(static_cast<float>(ww) / static_cast<float>(_width),
                           static_cast<float>(wh) / static_cast<float>(_height));
    // A window with no width or height gives no scale to divide by.
    if (scale <= 0.0f)
        return {};
    float ox = (static_cast<float>(ww) - static_cast<float>(_width) * scale) * 0.5f;
    float oy = (static_cast<float>(wh) - static_cast<float>(_height) * scale) * 0.5f;
    float lx = (x - ox) / scale;
    float ly = (y - oy) / scale;
    return {lx, static_cast<float>(_height) - ly};
}

} // namespace engine
