#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

RectTransform *Graphic::rectTransform() const {
    return dynamic_cast<RectTransform *>(transform());
}

void Graphic::Draw(UIDrawContext &) {}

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
        if (s == 0)
            continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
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
