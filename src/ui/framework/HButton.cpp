#include "ui/framework/HButton.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PointerEventData.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "ui/framework/IToggleState.h"
#include "ui/framework/buttonParts.h"

namespace {

bool IsPrimary(const engine::PointerEventData &eventData) {
    return eventData.button == engine::PointerButton::Left;
}

} // namespace

void HButton::OnEnable() {
    engine::Button::OnEnable();
    if (!_image)
        _image = GetComponent<engine::Image>();
}

void HButton::OnPointerClick(engine::PointerEventData &eventData) {
    engine::Button::OnPointerClick(eventData);
    if (IsPrimary(eventData))
        onClickPress();
}

void HButton::OnSubmit() {
    engine::Button::OnSubmit();
    onClickPress();
}

void HButton::onClickPress() {
    if (isActiveAndEnabled() && IsInteractable() && onClickAction)
        onClickAction(this);
}

// Down and up replace the toolkit's handlers: the press state and the selection stay untouched.
void HButton::OnPointerDown(engine::PointerEventData &eventData) {
    if (IsPrimary(eventData) && onPointDown)
        onPointDown(Data);
}

void HButton::OnPointerUp(engine::PointerEventData &eventData) {
    if (IsPrimary(eventData) && onPointUp)
        onPointUp(Data);
}

void HButton::SetToggleState(bool isSelect) { buttonparts::SetToggleState(*this, _image, _isSelect, isSelect); }

engine::Text *HButton::text() { return buttonparts::ChildText(*this, _childText); }

void HButton::SetText(const std::string &value) {
    if (engine::Text *label = text())
        label->SetText(value);
}
