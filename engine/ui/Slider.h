#pragma once

#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/Listeners.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <> struct EnumNames<SliderDirection> {
    static constexpr std::pair<const char *, int> values[] = {
        {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
};

// A value between minValue and maxValue shown by stretching fillRect's anchors and moving
// handleRect's; pressing or dragging on the slider's rectangle sets the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Listeners<float> onValueChanged;

    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }
    // Anchors of fill and handle for the current value (also run every LateUpdate).
    void UpdateVisuals();

    void OnPointerDown(PointerEventData &eventData) override;
    void OnDrag(PointerEventData &eventData) override;
    void OnInitializePotentialDrag(PointerEventData &eventData) override;
    void OnEnable() override { UpdateVisuals(); }
    void LateUpdate() override { UpdateVisuals(); }

private:
    void SetFromPointer(const Vector2 &screen);
};

} // namespace engine
