#pragma once

#include <vector>

#include "engine/core/Rect.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic as a canvas draws it, with the state its ancestors give it.
struct CanvasItem {
    Graphic *graphic = nullptr;
    const Canvas *canvas = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    // Screen rectangle of the RectMask2D areas above (when clipped).
    Rect clip;
};

// Walks the canvases: the layout pass (root sizes, rectangle sync, layout groups, top-down) and
// the ordered lists of graphics that drawing and raycasting share, so both see the same order.
// Only valid within the frame step that builds them: the items hold plain pointers.
class CanvasCollector {
public:
    // Root canvases in drawing order: camera canvases by camera depth, then overlay ones; each
    // group by sortingOrder.
    static std::vector<Canvas *> RootCanvases();
    static void UpdateLayouts();
    // The canvas's graphics in drawing order (back to front).
    static void Collect(const Canvas &canvas, std::vector<CanvasItem> &out);
};

} // namespace engine
