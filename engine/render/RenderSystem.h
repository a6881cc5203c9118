#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/FontLibrary.h"
#include "engine/GpuTexture.h"
#include "engine/PixelBuffer.h"
#include "engine/Renderer.h"
#include "engine/SpriteLibrary.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class LineRenderer;
class ParticleSystem;
class RenderTexture;
class SpriteRenderer;

// Draws the frame in the Render step: each enabled camera in depth order (its viewport cleared,
// then its sprites, lines and particles sorted by layer, order and y, then the canvases bound to
// it, then its post effects), then the overlay canvases, then the debug overlay. Writes the
// requested screenshot, and shows the frame in the window when there is one (F11 toggles
// fullscreen).
class RenderSystem : public EngineSystem {
public:
    RenderSystem(Engine &engine, const RendererOptions &options);
    ~RenderSystem() override;
    static RenderSystem *Current();

    Renderer &renderer() { return *_renderer; }
    SpriteLibrary &sprites() { return _sprites; }
    FontLibrary &fonts() { return *_fonts; }

    void Render() override;

    // Writes the frame drawn at that frame count (Time::frameCount) to a PNG; with quitAfter the
    // engine is asked to quit once it is written.
    void RequestScreenshot(std::filesystem::path file, int64_t frame, bool quitAfter);
    bool screenshotWritten() const { return _screenshotWritten; }
    // The whole last frame as drawn (before presenting).
    PixelBuffer CaptureFrame();
    PixelBuffer ReadPixels(RenderTexture &texture);
    int64_t framesDrawn() const { return _framesDrawn; }

private:
    struct DrawItem;
    void DrawCamera(Camera &camera, const std::vector<Canvas *> &canvases);
    void DrawWorld(Camera &camera);
    void DrawSprite(const Camera &camera, SpriteRenderer &sprite);
    void DrawLine(const Camera &camera, const LineRenderer &line);
    void DrawParticles(const Camera &camera, const ParticleSystem &particles);
    // baseClip: the camera's viewport (null for overlay canvases).
    void DrawCanvas(Canvas &canvas, const Rect *baseClip);
    void RunPostEffects(Camera &camera);
    void DrawDebugOverlay();
    void DrawPlaceholder(const std::string &key, const Vector2 corners[4]);

    Engine &_engine;
    std::unique_ptr<Renderer> _renderer;
    SpriteLibrary _sprites;
    std::unique_ptr<FontLibrary> _fonts;
    std::unordered_map<std::string, std::pair<GpuTexture, std::pair<int, int>>> _placeholderLabels;
    std::filesystem::path _screenshotFile;
    int64_t _screenshotFrame = -1;
    bool _quitAfterScreenshot = false;
    bool _screenshotWritten = false;
    int64_t _framesDrawn = 0;
};

} // namespace engine
