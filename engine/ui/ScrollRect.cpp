/*
 * Moves the content's anchored position from drags and, after the release, from a decaying
 * velocity. Each drag event becomes a delta in the content's parent space, which goes through Move
 * and, unless movement is unrestricted, Clamp. The end of a drag turns the last delta into a
 * velocity, and LateUpdate spends it frame by frame. While _dragging is set LateUpdate does
 * nothing, so the two never move the content in the same phase.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Null when no viewport is set and the object's own transform is not a rectangle; Clamp then does
// nothing.
RectTransform *ScrollRect::ViewRect() const {
    if (RectTransform *v = viewport.Get())
        return v;
    return dynamic_cast<RectTransform *>(transform());
}

Vector2 ScrollRect::LocalDelta(const Vector2 &fromScreen, const Vector2 &toScreen) const {
    RectTransform *c = content.Get();
    const Canvas *canvas = GetComponentInParent<Canvas>();
    if (!c || !canvas || !c->parent())
        return {};
    // Uses the parent's space because anchored positions are measured there. Subtracting two
    // converted points cancels the parent's own position and leaves its scale and rotation in
    // effect.
    Vector3 a = c->parent()->InverseTransformPoint(canvas->ScreenToWorld(fromScreen));
    Vector3 b = c->parent()->InverseTransformPoint(canvas->ScreenToWorld(toScreen));
    return {b.x - a.x, b.y - a.y};
}

void ScrollRect::Move(const Vector2 &delta) {
    RectTransform *c = content.Get();
    if (!c)
        return;
    Vector2 d(horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f);
    c->SetAnchoredPosition(c->anchoredPosition() + d);
    if (movementType != MovementType::Unrestricted)
        Clamp();
}

void ScrollRect::Clamp() {
    RectTransform *c = content.Get();
    RectTransform *v = ViewRect();
    if (!c || !v || !c->parent())
        return;
    // Both rectangles in the content's parent space.
    Vector3 vc[4], cc[4];
    v->GetWorldCorners(vc);
    c->GetWorldCorners(cc);
    Transform *p = c->parent();
    Vector3 v0 = p->InverseTransformPoint(vc[0]), v1 = p->InverseTransformPoint(vc[2]);
    Vector3 c0 = p->InverseTransformPoint(cc[0]), c1 = p->InverseTransformPoint(cc[2]);
    // Returns the shift that brings one axis back into range. Content no larger than the view is
    // pinned to its top or left edge. Larger content only has a gap closed: with the view from
    // -100 to 100 and content from -80 to 300, the result is -20.
    auto axis = [](float vmin, float vmax, float cmin, float cmax, bool topAligned) {
        float vs = vmax - vmin, cs = cmax - cmin;
        if (cs <= vs)
            return topAligned ? vmax - cmax : vmin - cmin;
        if (cmin > vmin)
            return vmin - cmin;
        if (cmax < vmax)
            return vmax - cmax;
        return 0.0f;
    };
    Vector2 fix(horizontal ? axis(v0.x, v1.x, c0.x, c1.x, false) : 0.0f,
                vertical ? axis(v0.y, v1.y, c0.y, c1.y, true) : 0.0f);
    if (fix.x != 0.0f || fix.y != 0.0f) {
        c->SetAnchoredPosition(c->anchoredPosition() + fix);
        // Hitting an edge ends the glide on that axis only; the other axis keeps its speed.
        if (fix.x != 0.0f)
            velocity.x = 0.0f;
        if (fix.y != 0.0f)
            velocity.y = 0.0f;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData &eventData) {
    if (eventData.button == PointerButton::Left)
        velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData &eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled())
        return;
    _dragging = true;
    // Cleared so that a release before any drag event gives no velocity from the previous drag.
    _lastDelta = {};
}

void ScrollRect::OnDrag(PointerEventData &eventData) {
    if (!_dragging || eventData.button != PointerButton::Left)
        return;
    // The event carries only the current position and the step, so the previous position is their
    // difference.
    _lastDelta = LocalDelta(eventData.position - eventData.delta, eventData.position);
    Move(_lastDelta);
}

void ScrollRect::OnEndDrag(PointerEventData &eventData) {
    if (eventData.button != PointerButton::Left)
        return;
    _dragging = false;
    float dt = scene().time().unscaledDeltaTime();
    // Units per second: a last step of 12 over 0.02 seconds gives 600. A zero frame time would
    // divide by zero, so it gives no velocity.
    velocity = inertia && dt > 0.0f ? _lastDelta / dt : Vector2();
}

void ScrollRect::LateUpdate() {
    if (_dragging)
        return;
    float dt = scene().time().unscaledDeltaTime();
    if (inertia && (velocity.x != 0.0f || velocity.y != 0.0f) && dt > 0.0f) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // a speed of 1000 falls to 135. Decay alone would never reach zero, hence the cut-off
        // below 1 unit per second.
        velocity = velocity * std::pow(decelerationRate, dt);
        if (std::fabs(velocity.x) < 1.0f)
            velocity.x = 0.0f;
        if (std::fabs(velocity.y) < 1.0f)
            velocity.y = 0.0f;
        Move(velocity * dt);
    } else if (movementType != MovementType::Unrestricted) {
        // Clamps at rest too, so content or a viewport that changes size is brought back into
        // range without a drag.
        Clamp();
    }
}

} // namespace engine
