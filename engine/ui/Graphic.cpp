/*
 * Draws a graphic either straight through its virtual Draw or as a mesh that the effects on its
 * object rework first, and holds the geometry and colour helpers both ways share. Render makes
 * that choice and falls back to Draw when no effect is active or no mesh can be built. Mesh
 * vertices stay in local space until DrawMesh maps them to the screen. Canvas-group alpha is
 * multiplied in by DrawMesh or EffectiveColor, so a mesh handed to DrawMesh must not contain it
 * yet.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIMesh.h"

namespace engine {

RectTransform *Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

void Graphic::Draw(UIDrawContext &) {}

bool Graphic::PopulateMesh(UIMesh &, UIDrawContext &) {
    return false;
}

void Graphic::Render(UIDrawContext &context) {
    // Most graphics have no mesh effect: they skip building a mesh and draw the fast way.
    auto active = [](const BaseMeshEffect *e) { return e->isActiveAndEnabled(); };
    if (!GetComponent<BaseMeshEffect>()) {
        Draw(context);
        return;
    }
    std::vector<BaseMeshEffect *> effects = gameObject()->GetComponents<BaseMeshEffect>();
    UIMesh mesh;
    // PopulateMesh is asked last, so no geometry is built while all effects are inactive.
    if (std::none_of(effects.begin(), effects.end(), active) || !PopulateMesh(mesh, context)) {
        Draw(context);
        return;
    }
    // Walked by index over a snapshot: an effect may add or remove components.
    for (size_t i = 0; i < effects.size(); ++i)
        if (active(effects[i]))
            effects[i]->ModifyMesh(mesh);
    DrawMesh(mesh, context);
}

void Graphic::DrawMesh(const UIMesh &mesh, UIDrawContext &context) const {
    size_t n = mesh.vertices.size();
    if (n == 0 || mesh.indices.empty())
        return;
    std::vector<float> xy(n * 2), uv(n * 2);
    std::vector<Color> colors(n);
    const Transform *t = transform();
    for (size_t i = 0; i < n; ++i) {
        const UIVertex &v = mesh.vertices[i];
        Vector2 s = context.canvas.WorldToScreen(t->TransformPoint(v.position));
        xy[i * 2] = s.x;
        xy[i * 2 + 1] = s.y;
        uv[i * 2] = v.uv.x;
        // Mesh v runs up from the bottom while the renderer's runs down from the top: 0.25 becomes
        // 0.75.
        uv[i * 2 + 1] = 1.0f - v.uv.y;
        // EffectiveColor can exceed 1 through "_Bright"; the cap keeps vertex colours from
        // brightening the texture.
        colors[i] = Color(std::min(v.color.r, 1.0f), std::min(v.color.g, 1.0f), std::min(v.color.b, 1.0f),
                          v.color.a * context.alpha);
    }
    // Indices outside the vertices would read past them: such a mesh is not drawn.
    for (int index : mesh.indices)
        if (index < 0 || static_cast<size_t>(index) >= n)
            return;
    context.renderer.DrawTriangles(mesh.texture, xy.data(), colors.data(), mesh.texture ? uv.data() : nullptr,
                                   static_cast<int>(n), mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// The order runs around the outline: ContainsScreenPoint walks neighbours as edges, and Image
// takes corners 1 and 3 as the axes from corner 0.
void Graphic::ScreenCorners(const Canvas &canvas, const Rect &local, Vector2 out[4]) const {
    const Transform *t = transform();
    out[0] = canvas.WorldToScreen(t->TransformPoint({local.xMin(), local.yMin(), 0}));
    out[1] = canvas.WorldToScreen(t->TransformPoint({local.xMax(), local.yMin(), 0}));
    out[2] = canvas.WorldToScreen(t->TransformPoint({local.xMax(), local.yMax(), 0}));
    out[3] = canvas.WorldToScreen(t->TransformPoint({local.xMin(), local.yMax(), 0}));
}

bool Graphic::ContainsScreenPoint(const Canvas &canvas, const Vector2 &p) const {
    const RectTransform *rt = rectTransform();
    if (!rt)
        return false;
    Vector2 c[4];
    ScreenCorners(canvas, rt->rect(), c);
    // Inside a convex quad when the point is on the same side of every edge.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        // A zero cross product means the point is on this edge's line, so the other edges decide
        // and the border itself counts as inside.
        if (s == 0)
            continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    // Sign is still 0 when all corners fall on one point, and such a rectangle is never hit.
    return sign != 0;
}

Color Graphic::EffectiveColor(const UIDrawContext &context) const {
    Color c = color;
    if (_material.HasColor("_Color"))
        c = c * _material.GetColor("_Color");
    float bright = _material.GetFloat("_Bright", 1.0f);
    return {c.r * bright, c.g * bright, c.b * bright, c.a * context.alpha};
}

} // namespace engine
