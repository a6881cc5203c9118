/*
 * Turns pointer presses and drags into a clamped value and shows that value through anchors.
 * SetFromPointer maps a screen point to a 0..1 fraction, which SetNormalizedValue scales to the
 * value range and SetValue stores, draws and announces. UpdateVisuals goes the other way, from the
 * value back to a fraction.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by, so the slider reads as empty.
    if (maxValue == minValue)
        return 0.0f;
    return mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetValue(float v, bool notify) {
    // The bounds may be given in either order, and the clamp needs them sorted.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = mathf::Clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    // An unchanged value ends here, so dragging within one whole-number step redraws and announces
    // nothing.
    if (v == value)
        return;
    value = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
    if (RectTransform *fill = fillRect.Get()) {
        Vector2 mn(0, 0), mx(1, 1);
        if (axis == 0) {
            // The fill keeps its full extent on the other axis. At n = 0.25 RightToLeft spans x
            // 0.75..1, while LeftToRight spans 0..0.25.
            if (reverse)
                mn.x = 1.0f - n;
            else
                mx.x = n;
        } else {
            if (reverse)
                mn.y = 1.0f - n;
            else
                mx.y = n;
        }
        fill->anchorMin = mn;
        fill->anchorMax = mx;
        fill->Sync();
    }
    if (RectTransform *handle = handleRect.Get()) {
        float p = reverse ? 1.0f - n : n;
        Vector2 mn(0, 0), mx(1, 1);
        if (axis == 0)
            mn.x = mx.x = p;
        else
            mn.y = mx.y = p;
        handle->anchorMin = mn;
        handle->anchorMax = mx;
        handle->Sync();
    }
}

void Slider::SetFromPointer(const Vector2 &screen) {
    const Canvas *canvas = GetComponentInParent<Canvas>();
    auto *rt = dynamic_cast<RectTransform *>(transform());
    if (!canvas || !rt)
        return;
    Vector3 local = rt->InverseTransformPoint(canvas->ScreenToWorld(screen));
    Rect r = rt->rect();
    int axis = (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
    float n = axis == 0 ? (r.width > 0 ? (local.x - r.x) / r.width : 0.0f)
                        : (r.height > 0 ? (local.y - r.y) / r.height : 0.0f);
    n = mathf::Clamp01(n);
    // Undoes the mirroring of UpdateVisuals. With r.x = -50 and width 200, local.x = 0 gives 0.25,
    // which RightToLeft turns into 0.75.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData &eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left && IsInteractable())
        SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData &eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable())
        SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData &eventData) {
    eventData.useDragThreshold = false;
}

} // namespace engine
