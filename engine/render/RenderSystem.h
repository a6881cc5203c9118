#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class Camera;
class EngineContext;
class LineRenderer;
class ParticleSystem;
class RenderTexture;
class SpriteRenderer;

// Draws the frame in the Render step: each enabled camera in depth order (its viewport cleared,
// then its sprites, lines and particles sorted by layer, order and y, then what the passes draw
// over it (the canvases bound to it), then its post effects), then what the passes draw over the
// screen (the overlay canvases), then the debug overlay. Writes the requested screenshot, and
// shows the frame in the window when there is one. Only frames someone looks at are drawn: every
// frame with a window or with SetDrawEveryFrame, else the screenshot frame alone; a read of the
// pixels after a frame that was not drawn draws the scene as it stands then.
class RenderSystem : public EngineSystem {
public:
    RenderSystem(EngineContext &engine, const RendererOptions &options);
    ~RenderSystem() override;
    static RenderSystem *Current();

    Renderer &renderer() { return *_renderer; }
    SpriteLibrary &sprites() { return _sprites; }
    FontLibrary &fonts() { return *_fonts; }

    // Passes draw in the order added; the render system owns them.
    void AddPass(std::unique_ptr<RenderPass> pass);

    void Render() override;
    void SetDrawEveryFrame(bool every) { _drawEveryFrame = every; }
    bool drawsEveryFrame() const { return _drawEveryFrame || _renderer->hasWindow(); }

    // Writes the frame drawn at that frame count (Time::frameCount) to a PNG; with quitAfter the
    // engine is asked to quit once it is written.
    void RequestScreenshot(std::filesystem::path file, int64_t frame, bool quitAfter);
    bool screenshotWritten() const { return _screenshotWritten; }
    // The whole last frame as drawn (before presenting).
    PixelBuffer CaptureFrame();
    PixelBuffer ReadPixels(RenderTexture &texture);
    int64_t framesDrawn() const { return _framesDrawn; }
    // The post-render hook of one camera: its enabled effects over what it drew (public for the
    // benchmark; Render calls it after each camera).
    void RunPostEffects(Camera &camera);

private:
    struct DrawItem;
    void DrawFrame();
    // Draws now when the current frame was not drawn, so that its pixels can be read.
    void EnsureDrawn();
    void DrawCamera(Camera &camera);
    void DrawWorld(Camera &camera);
    void DrawSprite(const Camera &camera, SpriteRenderer &sprite);
    void DrawLine(const Camera &camera, const LineRenderer &line);
    void DrawParticles(const Camera &camera, const ParticleSystem &particles);
    void DrawDebugOverlay();
    void DrawPlaceholder(const std::string &key, const Vector2 corners[4]);

    EngineContext &_engine;
    std::unique_ptr<Renderer> _renderer;
    SpriteLibrary _sprites;
    std::unique_ptr<FontLibrary> _fonts;
    std::vector<std::unique_ptr<RenderPass>> _passes;
    std::unordered_map<std::string, std::pair<GpuTexture, std::pair<int, int>>> _placeholderLabels;
    // The picture the post effects read, kept between frames to spare the allocation.
    PixelBuffer _postSource;
    std::filesystem::path _screenshotFile;
    int64_t _screenshotFrame = -1;
    bool _quitAfterScreenshot = false;
    bool _screenshotWritten = false;
    int64_t _framesDrawn = 0;
    int64_t _drawnFrame = -1;
    bool _drawEveryFrame = false;
};

} // namespace engine
