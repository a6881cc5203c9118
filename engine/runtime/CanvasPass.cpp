/*
 * Draws UI canvases in step with the frame. BeginFrame updates the layouts and then takes the list
 * of root canvases; the camera and screen calls each draw their share of that list by
 * renderCamera. DrawOverScreen empties it, so it has to come after the camera calls, and the raw
 * pointers must stay valid until then.
 */
#include "engine/runtime/CanvasPass.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCollector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void CanvasPass::BeginFrame(RenderSystem &) {
    CanvasCollector::UpdateLayouts();
    _canvases = CanvasCollector::RootCanvases();
}

void CanvasPass::DrawOverCamera(RenderSystem &render, Camera &camera, const Rect &viewport) {
    for (Canvas *c : _canvases)
        if (c->renderCamera() == &camera)
            DrawCanvas(render, *c, &viewport);
}

void CanvasPass::DrawOverScreen(RenderSystem &render) {
    for (Canvas *c : _canvases)
        if (!c->renderCamera())
            DrawCanvas(render, *c, nullptr);
    _canvases.clear();
}

// Expects baseClip to be in force on entry, since it is set again only after a clipped item.
void CanvasPass::DrawCanvas(RenderSystem &render, Canvas &canvas, const Rect *baseClip) {
    std::vector<CanvasItem> items;
    CanvasCollector::Collect(canvas, items);
    UIDrawContext ctx{render.renderer(), render.sprites(), render.fonts(), canvas, canvas.scaleFactor(), 1.0f};
    bool clipped = false;
    for (const CanvasItem &item : items) {
        if (item.alpha <= 0.0f)
            continue;
        if (item.clipped) {
            Rect clip = item.clip;
            if (baseClip) {
                // Intersects the two rectangles: x 10 to 50 against a viewport of 30 to 100 gives
                // x 30, width 20. Disjoint ones would give a negative size, hence the floor at 0.
                float x0 = std::max(clip.x, baseClip->x), y0 = std::max(clip.y, baseClip->y);
                float x1 = std::min(clip.xMax(), baseClip->xMax()), y1 = std::min(clip.yMax(), baseClip->yMax());
                clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
            }
            render.renderer().SetClip(&clip);
            clipped = true;
        } else if (clipped) {
            render.renderer().SetClip(baseClip);
            clipped = false;
        }
        ctx.alpha = item.alpha;
        item.graphic->Render(ctx);
    }
    if (clipped)
        render.renderer().SetClip(baseClip);
}

}  // namespace engine
