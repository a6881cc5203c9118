#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The button every screen uses: a payload (Data) handed to the pointer-down and pointer-up
// callbacks, and a click callback taking the button, besides the toolkit's click list. Down and
// up fire whether or not the button is interactable (the skill bar relies on it); the clicks need
// an active, interactable button. Only the primary button (left mouse or a finger) counts.
class HButton : public engine::Button {
public:
    std::any Data;
    std::function<void(const std::any &)> onPointDown;
    std::function<void(const std::any &)> onPointUp;
    std::function<void(HButton *)> onClickAction;

    // Sets the own image's pointer hits off while selected, then tells every IToggleState
    // component of the object, in component order.
    void SetToggleState(bool isSelect);
    bool isSelect() const { return _isSelect; }
    // The text of the direct child "Text", or null.
    engine::Text *text();
    void SetText(const std::string &value);

    void OnEnable() override;
    void OnPointerClick(engine::PointerEventData &eventData) override;
    void OnSubmit() override;
    void OnPointerDown(engine::PointerEventData &eventData) override;
    void OnPointerUp(engine::PointerEventData &eventData) override;

protected:
    void onClickPress();

    engine::Handle<engine::Image> _image;
    bool _isSelect = false;
    engine::Handle<engine::Text> _childText;
};
