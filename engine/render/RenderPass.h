#pragma once

namespace engine {

class Camera;
class RenderSystem;
struct Rect;

// Drawing that the render system leaves to the modules above it (the canvases): a pass added with
// RenderSystem::AddPass is called at three points of every drawn frame, passes in the order added.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    // Before anything of the frame is drawn.
    virtual void BeginFrame(RenderSystem &) {}
    // Over a camera's world, clipped to its viewport, before its post effects.
    virtual void DrawOverCamera(RenderSystem &, Camera &, const Rect &) {}
    // Over every camera, on the whole screen, before the debug overlay.
    virtual void DrawOverScreen(RenderSystem &) {}
};

}  // namespace engine
