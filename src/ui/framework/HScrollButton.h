/*
 * Declares a button that also receives drag events and relays them to a scroll view, while clicks
 * and presses keep the behaviour of HButton.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "ui/framework/HButton.h"

namespace engine {
class ScrollRect;
}

// An HButton inside a scroll view: dragging on it scrolls the list.
class HScrollButton : public HButton,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    // Refilled in OnEnable when a scroll view is found above; otherwise an assigned value stays.
    engine::Handle<engine::ScrollRect> parentScrollRect;

    void OnEnable() override;
    void OnBeginDrag(engine::PointerEventData &eventData) override;
    void OnDrag(engine::PointerEventData &eventData) override;
    void OnEndDrag(engine::PointerEventData &eventData) override;
};
