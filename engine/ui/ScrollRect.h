#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

template <> struct EnumNames<MovementType> {
    static constexpr std::pair<const char *, int> values[] = {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};
};

// A scroll view: dragging moves content inside viewport (its own rectangle when unset) along the
// enabled axes; after the release the content glides on with inertia. Clamped and Elastic keep
// the content covering the viewport (Elastic snaps like Clamped: there is no rubber band).
// Buttons inside pass their drags on by calling these handlers.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity;

    bool isDragging() const { return _dragging; }
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData &eventData) override;
    void OnBeginDrag(PointerEventData &eventData) override;
    void OnDrag(PointerEventData &eventData) override;
    void OnEndDrag(PointerEventData &eventData) override;
    void LateUpdate() override;

private:
    RectTransform *ViewRect() const;
    // Local delta in the content's parent space for a screen movement.
    Vector2 LocalDelta(const Vector2 &fromScreen, const Vector2 &toScreen) const;
    void Move(const Vector2 &delta);
    void Clamp();

    bool _dragging = false;
    Vector2 _lastDelta;
};

} // namespace engine
