#pragma once

#include <any>
#include <functional>

#include "engine/Button.h"

// The button of every view: the canvas button with a payload and three callbacks besides its
// click list. A primary click (or submit) on an active, interactable button runs the click list,
// then onClickAction; pointer down and up hand the payload to onPointDown and onPointUp (also on
// a button that is not interactable) and replace the base button's press tracking.
//
// This is the part the view base needs (payload and click wiring); the toggle state, the child
// text and the long-press and scroll variants belong with the other buttons and toggles.
class HButton : public engine::Button {
public:
    std::any Data;
    std::function<void(const std::any &)> onPointDown;
    std::function<void(const std::any &)> onPointUp;
    std::function<void(HButton *)> onClickAction;

    void OnPointerClick(engine::PointerEventData &eventData) override;
    void OnSubmit() override;
    void OnPointerDown(engine::PointerEventData &eventData) override;
    void OnPointerUp(engine::PointerEventData &eventData) override;

private:
    void onClickPress();
};
