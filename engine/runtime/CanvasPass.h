#pragma once

#include <vector>

#include "engine/render/RenderPass.h"

namespace engine {

class Canvas;

// Draws the canvases for the render system: lays them out before the frame is drawn, draws each
// camera's canvases over its world and the overlay canvases over the screen. The presentation
// adds it, which keeps the renderer free of the UI.
class CanvasPass : public RenderPass {
public:
    void BeginFrame(RenderSystem &render) override;
    void DrawOverCamera(RenderSystem &render, Camera &camera, const Rect &viewport) override;
    void DrawOverScreen(RenderSystem &render) override;

private:
    // baseClip: the camera's viewport (null for overlay canvases).
    static void DrawCanvas(RenderSystem &render, Canvas &canvas, const Rect *baseClip);

    // The root canvases of the frame being drawn.
    std::vector<Canvas *> _canvases;
};

}  // namespace engine
