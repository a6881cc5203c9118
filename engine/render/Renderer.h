#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/FrameBlitter.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/PixelBuffer.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class PreparedImage;

enum class BlendMode { Alpha, Additive, None };

// The part of a radial fill that shows: the sector around centre from the ray through start to
// the ray through end (target pixels, y up), turning counterclockwise when counterClockwise;
// wide when it exceeds half a turn.
struct FillSector {
    Vector2 centre;
    Vector2 start;
    Vector2 end;
    bool counterClockwise = true;
    bool wide = false;
};

struct RendererOptions {
    // Logical resolution: everything is drawn at this size and letterboxed into the window.
    int width = 1280;
    int height = 720;
    // Opens a window when a display is there; otherwise (or when false) draws offscreen.
    bool window = false;
    std::string title = "Quillon";
    bool resizable = true;
    bool fullscreen = false;
};

// The one drawing surface. Every frame is drawn by SDL's software renderer into an offscreen
// surface of the logical size, so the headless runs, the tests and the window show the same
// pixels; with a window, Present scales that surface into the window with black bars.
// Coordinates taken here are target pixels with the origin at the bottom-left, y upward.
class Renderer {
public:
    explicit Renderer(const RendererOptions &options);
    ~Renderer();
    Renderer(const Renderer &) = delete;
    Renderer &operator=(const Renderer &) = delete;

    // Changes when a renderer is made or destroyed; textures of a dead renderer are not touched.
    static uint64_t LiveGeneration();

    bool ok() const { return _renderer != nullptr; }
    bool hasWindow() const { return _window != nullptr; }
    int width() const { return _width; }
    int height() const { return _height; }
    SDL_Renderer *sdl() const { return _renderer; }

    // Textures and targets.
    SDL_Texture *CreateTexture(const PixelBuffer &pixels);
    SDL_Texture *CreateTargetTexture(int width, int height);
    // Null draws into the frame again.
    void SetTarget(SDL_Texture *target, int width, int height);
    int targetWidth() const { return _targetWidth; }
    int targetHeight() const { return _targetHeight; }

    // Drawing into the current target.
    void Clear(const Color &color);
    void SetClip(const Rect *clip);
    // corners: lower-left, lower-right, upper-right, upper-left, in target pixels (y up).
    // src is in texture pixels with a top-left origin (null: the whole texture). Colour channels
    // above 1 brighten: they are drawn as extra additive passes.
    void DrawTexture(SDL_Texture *texture, const Rect *src, int textureWidth, int textureHeight,
                     const Vector2 corners[4], const Color &color, BlendMode blend = BlendMode::Alpha);
    // The same with the texture's pixels at hand: axis-aligned draws into the frame go through
    // the engine's own blitter, several times faster than SDL's generic blended, scaled copy.
    void DrawImage(SDL_Texture *texture, const PixelBuffer &pixels, const Rect *src, const Vector2 corners[4],
                   const Color &color, BlendMode blend = BlendMode::Alpha);
    // The same, alpha-blended, through the caller's prepared copy of the picture (stamp names
    // the pixels, see Texture::stamp).
    void DrawImage(SDL_Texture *texture, const PixelBuffer &pixels, uint64_t stamp, const Rect *src,
                   const Vector2 corners[4], const Color &color, PreparedImage &prepared);
    // The same within a sector of the quad (a radial fill), queued with the other copies; null
    // pixels draw plain colour. False when it cannot be drawn so (a turned quad, a texture as
    // target): the caller draws the fan as triangles then.
    bool DrawImageSector(const PixelBuffer *pixels, const Rect *src, const Vector2 corners[4], const Color &color,
                         const FillSector &sector);
    void FillQuad(const Vector2 corners[4], const Color &color, BlendMode blend = BlendMode::Alpha);
    void FillRect(const Rect &rect, const Color &color);
    void DrawLine(Vector2 a, Vector2 b, const Color &color);
    // Triangles in target pixels (y up) with per-vertex colours and uvs (0..1 of the texture).
    void DrawTriangles(SDL_Texture *texture, const float *xy, const Color *colors, const float *uv, int vertexCount,
                       const int *indices, int indexCount, BlendMode blend = BlendMode::Alpha);

    // Pixels of the current target (rect in target pixels, y up; null: all of it).
    PixelBuffer ReadPixels(const Rect *rect = nullptr);
    // Replaces the pixels under rect (y up) with the image, no blending.
    void WritePixels(const PixelBuffer &image, const Rect &rect);
    // The frame's own pixels under rect (y up, clamped to the frame), with everything queued
    // drawn first: changed in place, they are the frame. Empty while a texture is the target.
    ImageView FrameView(const Rect &rect);

    // Runs the copies the engine's blitter has queued (every other operation does this first).
    void FlushBlits();

    // Window.
    void Present();
    void ToggleFullscreen();
    bool isFullscreen() const { return _fullscreen; }
    // A window pixel (top-left origin) as a logical position (bottom-left origin).
    Vector2 WindowToLogical(float x, float y) const;
    // A position given as fractions of the window (SDL's finger events) as a logical position.
    Vector2 WindowFractionToLogical(float fx, float fy) const;

private:
    void OpenWindow(const RendererOptions &options);
    // An axis-aligned draw into the frame as a blitter command; false when nothing shows.
    bool MakeBlit(const PixelBuffer &pixels, const Rect *src, const Vector2 corners[4], const Color &color,
                  BlendMode blend, BlitCommand &command) const;
    // Whether MakeBlit can take the draw (else SDL draws it).
    bool CanBlit(const Vector2 corners[4], BlendMode blend, const PixelBuffer &pixels) const;
    void QueueBlit(const BlitCommand &command);
    // An alpha-blended fill of the frame (r in frame pixels, top-left origin) as a blitter
    // command, so plain colour rectangles (bars, backdrops) stay in the batch.
    void QueueFill(const SDL_FRect &r, const Color &color);
    // An opaque fill of the whole frame, done here; false when SDL must do it (a texture target,
    // a clip).
    bool FillFrame(const Color &color);

    int _width = 0;
    int _height = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
    SDL_Window *_window = nullptr;
    SDL_Surface *_frame = nullptr;
    SDL_Renderer *_renderer = nullptr;
    GpuTexture _upload;
    FrameBlitter _blitter;
    int _uploadWidth = 0;
    int _uploadHeight = 0;
    bool _targetIsFrame = true;
    bool _clipped = false;
    int _clip[4] = {0, 0, 0, 0};
    bool _videoInitialised = false;
    bool _fullscreen = false;
    uint64_t _generation = 0;
};

} // namespace engine
