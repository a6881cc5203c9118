#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/popupViewTypes.h"

namespace engine {
class Selectable;
}

// Base of the popups of the view stack: a view with the children "OKBtn", "CancelBtn" and
// (optionally) "CloseBtn", texts "TitleText", "ContentText", "OkText" and "CancelText", and a
// result callback that learns which button closed it. OK and Cancel hand the callback the
// parameter given with SetParameters; Close hands it nothing. Closing goes through the view
// manager's ClosePopup.
class BasePopupView : public BaseView {
public:
    using PopupCallback = std::function<void(CALLBACK_BUTTON, const std::any &)>;
    using OptionalText = std::optional<std::string>;

    void OnClose() override;
    void OnDisable() override;

    // Finds the buttons and adds one click listener to each (again: the earlier ones go).
    virtual void OnStart();
    void ClickOkBtn(HButton *button);
    void ClickCloseBtn(HButton *button);
    // A tap on the blocker closes the popup as Cancel when the popup allows it.
    void OnCloseBlock();
    void ResettNotContainSelectable(const std::vector<engine::Selectable *> &selectables) { (void)selectables; }
    void ResetBackSelectable() {}

    CALLBACK_BUTTON pressButton() const { return _pressButton; }
    PopupView_Type popupViewType() const { return _popupViewType; }
    bool isBlockerEventEnable() const { return _isBlockerEventEnable; }

protected:
    virtual void SetParameters(const OptionalText &title, const OptionalText &content, PopupView_Type popupType,
                               const OptionalText &okLabel, const OptionalText &cancelLabel, PopupCallback callback,
                               std::any callBackParam, bool isBlockerEvent, float rootYPos);
    virtual void SetParameters(const OptionalText &title, const OptionalText &content, PopupView_Type popupType,
                               const OptionalText &okLabel, const OptionalText &cancelLabel, PopupCallback callback,
                               bool isBlockerEvent, float rootYPos);
    virtual void OnCloseOk();
    virtual void OnCloseCancel();

    PopupCallback _callBackEvent;
    engine::Handle<HButton> _okBtn;
    engine::Handle<HButton> _cancelBtn;
    engine::Handle<HButton> _CloseBtn;
    CALLBACK_BUTTON _pressButton = CALLBACK_BUTTON::OK;
    std::any _callBackParam;
    PopupView_Type _popupViewType = PopupView_Type::OK;
    bool _isBlockerEventEnable = true;

private:
    void CloseWith(CALLBACK_BUTTON button, const std::any &param);
    void SetText(const char *childName, const OptionalText &text);

    struct Listener {
        engine::Handle<HButton> button;
        uint64_t id = 0;
    };
    std::vector<Listener> _listeners;
};
