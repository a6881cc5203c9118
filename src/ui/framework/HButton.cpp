/*
 * Adds rebindable callbacks to the toolkit's button. Click and submit run the base handler first
 * and then meet in onClickPress, which checks that the button is active and interactable. Pointer
 * down and up hand Data to their callbacks without that check. Toggle state and label lookup are
 * left to buttonparts, which works on this button's own fields.
 */
#include "ui/framework/HButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/framework/IToggleState.h"
#include "ui/framework/buttonParts.h"

namespace {

bool IsPrimary(const engine::PointerEventData &eventData) {
    return eventData.button == engine::PointerButton::Left;
}

} // namespace

void HButton::OnEnable() {
    engine::Button::OnEnable();
    // Looked up only while the handle is empty, so enabling again keeps the image already found.
    if (!_image)
        _image = GetComponent<engine::Image>();
}

void HButton::OnPointerClick(engine::PointerEventData &eventData) {
    // The base handler runs first, so if a click listener disables the button, onClickPress sees
    // that and onClickAction is not called.
    engine::Button::OnPointerClick(eventData);
    if (IsPrimary(eventData))
        onClickPress();
}

void HButton::OnSubmit() {
    engine::Button::OnSubmit();
    // A submit carries no pointer data, so there is no primary-button test here.
    onClickPress();
}

void HButton::onClickPress() {
    // Copies run, here and below: a hook may rebind the button's hooks while it runs.
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    if (auto action = onClickAction)
        action(this);
}

// Down and up replace the toolkit's handlers: the press state and the selection stay untouched.
void HButton::OnPointerDown(engine::PointerEventData &eventData) {
    if (!IsPrimary(eventData))
        return;
    if (auto down = onPointDown)
        down(Data);
}

void HButton::OnPointerUp(engine::PointerEventData &eventData) {
    if (!IsPrimary(eventData))
        return;
    if (auto up = onPointUp)
        up(Data);
}

void HButton::SetToggleState(bool isSelect) { buttonparts::SetToggleState(*this, _image, _isSelect, isSelect); }

engine::Text *HButton::text() { return buttonparts::ChildText(*this, _childText); }

void HButton::SetText(const std::string &value) {
    if (engine::Text *label = text())
        label->SetText(value);
}
