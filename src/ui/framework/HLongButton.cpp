/*
 * Tells a long press from a click by timing the hold. OnPointerDown stamps the time and marks the
 * press as pending, Update fires the long-press callback once the hold is long enough, and
 * OnPointerUp cancels a press that is still pending. The click arrives as its own event and goes
 * through onClickPress, where isTempStopNormalClick can block it. Drags are passed to the scroll
 * view found in OnEnable.
 */
#include "ui/framework/HLongButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/IToggleState.h"
#include "ui/framework/buttonParts.h"

namespace {

bool IsPrimary(const engine::PointerEventData &eventData) {
    return eventData.button == engine::PointerButton::Left;
}

float Now() {
    return engine::Engine::Current().time().time();
}

} // namespace

void HLongButton::OnEnable() {
    engine::Button::OnEnable();
    if (!_image)
        _image = GetComponent<engine::Image>();
    // When no scroll view is found above, a parentScrollRect assigned earlier stays in place.
    if (auto *scroll = GetComponentInParent<engine::ScrollRect>(true))
        parentScrollRect = scroll;
}

void HLongButton::Update() {
    // The limit itself does not count: for a press at 10.0 s nothing fires at 10.5 s, only in the
    // first update after it.
    if (!_pressPending || Now() - isPointDownTime <= duration)
        return;
    isLongClick = true;
    // The press is used up before the callback runs, so later updates of the same hold find
    // nothing pending.
    _pressPending = false;
    isPointDownTime = 0.0f;
    // Copies run, here and below: a hook may rebind the button's hooks while it runs.
    if (auto longClick = onLongTimeClickAction)
        longClick(this);
}

void HLongButton::OnPointerDown(engine::PointerEventData &eventData) {
    if (!IsPrimary(eventData))
        return;
    // A block set during one press holds for clicks and submits alike until the next primary press
    // lifts it here.
    isTempStopNormalClick = false;
    isPointDownTime = Now();
    _pressPending = true;
    if (auto down = onPointDown)
        down(Data);
    if (auto longDown = onLongPointDown)
        longDown(this);
}

void HLongButton::OnPointerUp(engine::PointerEventData &eventData) {
    if (!IsPrimary(eventData))
        return;
    isPointDownTime = 0.0f;
    _pressPending = false;
    if (auto up = onPointUp)
        up(Data);
}

// Leaving the button cancels nothing: a pending press keeps counting while the pointer is outside.
void HLongButton::OnPointerExit(engine::PointerEventData &) {}

void HLongButton::OnPointerClick(engine::PointerEventData &eventData) {
    engine::Button::OnPointerClick(eventData);
    if (IsPrimary(eventData))
        onClickPress();
}

void HLongButton::OnSubmit() {
    engine::Button::OnSubmit();
    onClickPress();
}

void HLongButton::onClickPress() {
    if (isTempStopNormalClick || !isActiveAndEnabled() || !IsInteractable())
        return;
    // Reset before the action runs, so onClickAction reads false even after a long hold; a blocked
    // click returns above and leaves the flag as it was.
    isLongClick = false;
    if (auto action = onClickAction)
        action(this);
}

void HLongButton::OnBeginDrag(engine::PointerEventData &eventData) {
    if (engine::ScrollRect *scroll = parentScrollRect.Get())
        scroll->OnBeginDrag(eventData);
}

void HLongButton::OnDrag(engine::PointerEventData &eventData) {
    if (engine::ScrollRect *scroll = parentScrollRect.Get())
        scroll->OnDrag(eventData);
}

void HLongButton::OnEndDrag(engine::PointerEventData &eventData) {
    if (engine::ScrollRect *scroll = parentScrollRect.Get())
        scroll->OnEndDrag(eventData);
}

void HLongButton::SetToggleState(bool isSelect) { buttonparts::SetToggleState(*this, _image, _isSelect, isSelect); }

engine::Text *HLongButton::text() { return buttonparts::ChildText(*this, _childText); }

void HLongButton::SetText(const std::string &value) {
    if (engine::Text *label = text())
        label->SetText(value);
}
