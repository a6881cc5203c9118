/*
 * Sends left clicks and submits through one shared check, so a disabled or non-interactable button
 * stays silent whichever way it is pressed.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData &eventData) {
    if (eventData.button != PointerButton::Left)
        return;
    Press();
}

void Button::OnSubmit() {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

} // namespace engine
