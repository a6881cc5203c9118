#include "ui/framework/HButton.h"

#include "engine/PointerEventData.h"

void HButton::OnPointerClick(engine::PointerEventData &eventData) {
    engine::Button::OnPointerClick(eventData);
    if (eventData.button == engine::PointerButton::Left)
        onClickPress();
}

void HButton::OnSubmit() {
    engine::Button::OnSubmit();
    onClickPress();
}

void HButton::OnPointerDown(engine::PointerEventData &eventData) {
    (void)eventData;
    if (onPointDown)
        onPointDown(Data);
}

void HButton::OnPointerUp(engine::PointerEventData &eventData) {
    (void)eventData;
    if (onPointUp)
        onPointUp(Data);
}

void HButton::onClickPress() {
    if (isActiveAndEnabled() && IsInteractable() && onClickAction)
        onClickAction(this);
}
