#pragma once

#include "ui/framework/BasePopupView.h"

// The confirmation popup that the view manager's confirmation calls open ("ConfirmationView",
// "ConfirmationCloseView"): the popup base, set up once when the component is created.
class ConfirmationUI : public BasePopupView {
public:
    void Awake() override;
    void Init(bool isAnimShow, bool isShowBlock, const std::string &actionName) override;
    void OnOpen() override;
    void OnClose() override;
    // Sets the texts, the layout and the callback; subtitle is the content.
    void SetParameters(const OptionalText &title, const OptionalText &subtitle, PopupView_Type popupType,
                       const OptionalText &okLabel, const OptionalText &cancelLabel, PopupCallback callback,
                       bool isBlockerEvent, float rootYPos) override;

private:
    bool _isAwake = false;
};
