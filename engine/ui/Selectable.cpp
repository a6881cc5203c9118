/*
 * Keeps the pointer and selection flags of a control from the events it receives, and answers
 * whether it may be used. A left press asks the event system to select the object, while
 * _hasSelection changes only through the select and deselect handlers and on disable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable)
        return false;
    // Walks from the object itself to the root. Disabled groups do not count, and every group on
    // an object is checked before ignoreParentGroups ends the walk, so a blocking group beside it
    // still wins.
    for (const GameObject *go = gameObject(); go; go = go->parent()) {
        bool stop = false;
        for (const CanvasGroup *g : go->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled())
                continue;
            if (!g->interactable)
                return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop)
            break;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData &eventData) {
    if (eventData.button != PointerButton::Left)
        return;
    if (IsInteractable())
        if (EventSystem *es = EventSystem::Current())
            es->SetSelectedGameObject(gameObject());
    // Set even when the control is not interactable, so isPointerDown alone does not mean that a
    // press may act.
    _pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData &eventData) {
    if (eventData.button == PointerButton::Left)
        _pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData &) {
    _pointerInside = true;
}
void Selectable::OnPointerExit(PointerEventData &) {
    _pointerInside = false;
}
void Selectable::OnSelect() {
    _hasSelection = true;
}
void Selectable::OnDeselect() {
    _hasSelection = false;
}

void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    // Gives up the selection only if this object holds it. The flag is cleared afterwards in any
    // case, which also covers having no event system.
    if (EventSystem *es = EventSystem::Current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    _hasSelection = false;
}

} // namespace engine
