/*
 * Passes the popup's life cycle on to BasePopupView and sees to it that OnStart has run before
 * parameters are applied. Awake and SetParameters share the _isAwake flag, so whichever comes
 * first does the set-up.
 */
#include "ui/framework/ConfirmationUI.h"

void ConfirmationUI::Awake() {
    if (!_isAwake) {
        // Set before OnStart, so a SetParameters call made from inside it would not start it
        // again.
        _isAwake = true;
        OnStart();
    }
}

void ConfirmationUI::Init(bool isAnimShow, bool isShowBlock, const std::string &actionName) {
    (void)isAnimShow;
    (void)isShowBlock;
    (void)actionName;
    OnStart();
}

void ConfirmationUI::OnOpen() {
    BasePopupView::OnOpen();
}

void ConfirmationUI::OnClose() {
    BasePopupView::OnClose();
}

void ConfirmationUI::SetParameters(const OptionalText &title, const OptionalText &subtitle, PopupView_Type popupType,
                                   const OptionalText &okLabel, const OptionalText &cancelLabel, PopupCallback callback,
                                   bool isBlockerEvent, float rootYPos) {
    if (!_isAwake) {
        _isAwake = true;
        OnStart();
    }
    BasePopupView::SetParameters(title, subtitle, popupType, okLabel, cancelLabel, std::move(callback), isBlockerEvent,
                                 rootYPos);
}
