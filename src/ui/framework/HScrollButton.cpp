/*
 * Lets a list scroll when the drag starts on one of its buttons: the drag events that reach the
 * button are passed on unchanged to parentScrollRect, or dropped when there is none.
 */
#include "ui/framework/HScrollButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

void HScrollButton::OnEnable() {
    HButton::OnEnable();
    // Searched on each enable, so a button moved to another list picks up its new scroll view.
    if (auto *scroll = GetComponentInParent<engine::ScrollRect>(true))
        parentScrollRect = scroll;
}

void HScrollButton::OnBeginDrag(engine::PointerEventData &eventData) {
    if (engine::ScrollRect *scroll = parentScrollRect.Get())
        scroll->OnBeginDrag(eventData);
}

void HScrollButton::OnDrag(engine::PointerEventData &eventData) {
    if (engine::ScrollRect *scroll = parentScrollRect.Get())
        scroll->OnDrag(eventData);
}

void HScrollButton::OnEndDrag(engine::PointerEventData &eventData) {
    if (engine::ScrollRect *scroll = parentScrollRect.Get())
        scroll->OnEndDrag(eventData);
}
