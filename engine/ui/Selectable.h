#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Base of the interactive controls (buttons, toggles, sliders). It tracks whether the pointer
// is inside or pressed and takes the selection on pointer down; subclasses may replace any of
// these handlers. A control is interactable when its own flag and every canvas group above it
// allow it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }
    bool hasSelection() const { return _hasSelection; }

    void OnPointerDown(PointerEventData &eventData) override;
    void OnPointerUp(PointerEventData &eventData) override;
    void OnPointerEnter(PointerEventData &eventData) override;
    void OnPointerExit(PointerEventData &eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;

protected:
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

} // namespace engine
