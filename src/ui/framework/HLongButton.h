#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
} // namespace engine

// A button with a long press: held for more than duration seconds of game time it fires
// onLongTimeClickAction once per press. The release still clicks unless the long-press callback
// sets isTempStopNormalClick. Drags go to the scroll view above it.
class HLongButton : public engine::Button,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    std::any Data;
    engine::Handle<engine::ScrollRect> parentScrollRect;
    std::function<void(const std::any &)> onPointDown;
    std::function<void(const std::any &)> onPointUp;
    std::function<void(HLongButton *)> onClickAction;
    std::function<void(HLongButton *)> onLongPointDown;
    std::function<void(HLongButton *)> onLongTimeClickAction;
    static constexpr float duration = 0.5f;
    // Game time of the pending press.
    float isPointDownTime = 0.0f;
    bool isLongClick = false;
    bool isTempStopNormalClick = false;

    void SetToggleState(bool isSelect);
    engine::Text *text();
    void SetText(const std::string &value);
    bool pressPending() const { return _pressPending; }

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData &eventData) override;
    void OnPointerUp(engine::PointerEventData &eventData) override;
    void OnPointerExit(engine::PointerEventData &eventData) override;
    void OnPointerClick(engine::PointerEventData &eventData) override;
    void OnSubmit() override;
    void OnBeginDrag(engine::PointerEventData &eventData) override;
    void OnDrag(engine::PointerEventData &eventData) override;
    void OnEndDrag(engine::PointerEventData &eventData) override;

private:
    void onClickPress();

    engine::Handle<engine::Image> _image;
    bool _isSelect = false;
    // A press at game time 0 is still a press: pending is kept apart from the time.
    bool _pressPending = false;
    engine::Handle<engine::Text> _childText;
};
