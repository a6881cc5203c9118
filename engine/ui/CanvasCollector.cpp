/*
 * Brings canvas rectangles up to date and flattens each canvas tree into a back-to-front list of
 * graphics. UpdateLayouts has to run before Collect, since mask rectangles are read from the
 * transforms as they stand. Both passes go parent first and skip inactive subtrees. Collect
 * carries fading, raycast blocking and clipping down the tree, so each item holds its final state
 * and needs no look at its ancestors.
 */
#include "engine/ui/CanvasCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Top-down, each node handed its parent's rectangle; groups place only their children, so a
// node's own rectangle holds while its subtree is laid out.
void LayoutNode(Transform *t, const Rect &parentRect) {
    if (!t->gameObject()->activeInHierarchy())
        return;
    RectTransform *rt = RectTransform::Of(t);
    // The node's own rectangle is synced before its groups run, because they place the children
    // inside it.
    if (rt)
        rt->Sync(parentRect);
    for (LayoutGroup *g : t->gameObject()->GetComponents<LayoutGroup>())
        if (g->enabled())
            g->ApplyLayout();
    // A node without a RectTransform hands its children an empty rectangle.
    Rect own = rt ? rt->RectIn(parentRect) : Rect{};
    for (Transform *c : t->children())
        LayoutNode(c, own);
}

Rect Intersect(const Rect &a, const Rect &b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Areas that don't overlap give a zero size, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What a node inherits from above. It is passed by value, so changes made for one subtree don't
// reach its siblings.
struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

void CollectNode(const Canvas &canvas, const Transform *t, WalkState state, std::vector<CanvasItem> &out) {
    const GameObject *go = t->gameObject();
    if (!go->activeInHierarchy() || go->isDestroying())
        return;
    for (const CanvasGroup *g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled())
            continue;
        // Such a group starts afresh from its own values, but the inherited clip stays. Otherwise
        // alphas multiply, 0.5 below 0.5 giving 0.25, and one non-blocking group is enough to stop
        // raycasts.
        if (g->ignoreParentGroups) {
            state.alpha = g->alpha;
            state.blocks = g->blocksRaycasts;
        } else {
            state.alpha *= g->alpha;
            state.blocks = state.blocks && g->blocksRaycasts;
        }
    }
    // Pushed before the children, which therefore draw on top, and before the mask is read, so a
    // mask clips what is below it and not the graphics on its own object.
    for (Graphic *g : go->GetComponents<Graphic>())
        if (g->enabled())
            out.push_back({g, &canvas, state.alpha, state.blocks, state.clipped, state.clip});
    if (const RectMask2D *mask = go->GetComponent<RectMask2D>(); mask && mask->enabled())
        if (const auto *rt = RectTransform::Of(t)) {
            Rect r = rt->rect();
            Vector2 c[4] = {canvas.WorldToScreen(t->TransformPoint({r.xMin(), r.yMin(), 0})),
                            canvas.WorldToScreen(t->TransformPoint({r.xMax(), r.yMin(), 0})),
                            canvas.WorldToScreen(t->TransformPoint({r.xMax(), r.yMax(), 0})),
                            canvas.WorldToScreen(t->TransformPoint({r.xMin(), r.yMax(), 0}))};
            // The clip is the upright box around the four projected corners; a rotated mask
            // therefore clips to its bounding box.
            float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
            for (const Vector2 &p : c) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            Rect screen(x0, y0, x1 - x0, y1 - y0);
            // Nested masks narrow each other: x from 0 to 100 with an inner mask from 60 to 200
            // leaves 60 to 100.
            state.clip = state.clipped ? Intersect(state.clip, screen) : screen;
            state.clipped = true;
        }
    for (const Transform *c : t->children())
        CollectNode(canvas, c, state, out);
}

} // namespace

std::vector<Canvas *> CanvasCollector::RootCanvases() {
    std::vector<Camera *> cams = Camera::allCameras();
    struct Entry {
        Canvas *canvas;
        size_t group;
    };
    std::vector<Entry> entries;
    for (Canvas *c : RenderList<Canvas>::All()) {
        if (!c->isRootCanvas())
            continue;
        // The group is the camera's index in allCameras. With two cameras, their canvases get 0
        // and 1 and overlays get 2, which sorts them last.
        size_t group = cams.size();
        if (Camera *cam = c->renderCamera())
            group = static_cast<size_t>(std::find(cams.begin(), cams.end(), cam) - cams.begin());
        entries.push_back({c, group});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        // Equal sorting orders fall back to the enable sequence, so the canvas with the higher
        // number is drawn later, on top.
        return a.canvas->enableSequence() < b.canvas->enableSequence();
    });
    std::vector<Canvas *> out;
    for (const Entry &e : entries)
        out.push_back(e.canvas);
    return out;
}

void CanvasCollector::UpdateLayouts() {
    for (Canvas *c : RootCanvases()) {
        c->UpdateRoot();
        const RectTransform *parent = RectTransform::Of(c->transform()->parent());
        LayoutNode(c->transform(), parent ? parent->rect() : Rect{});
    }
}

// A nested canvas gets no special handling: its graphics join this list, with the outer canvas as
// their canvas.
void CanvasCollector::Collect(const Canvas &canvas, std::vector<CanvasItem> &out) {
    CollectNode(canvas, canvas.transform(), WalkState{}, out);
}

} // namespace engine
