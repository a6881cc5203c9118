/*
 * Connects a popup's buttons to its result callback and lays it out for one or two buttons.
 * OnStart must run before SetParameters, because the layout works on the button handles found
 * there. Each way of closing records the pressed button and ends in CloseWith, which runs the
 * callback first and then asks the view manager to close the popup.
 */
#include "ui/framework/BasePopupView.h"

#include "app/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"

namespace {

void ClosePopupOfViewManager() {
    if (UIManager *ui = Main::GetUIManager())
        ui->ClosePopup();
}

// Moves a button sideways only, keeping its height and depth; a null button is ignored.
void SetLocalX(HButton *button, float x) {
    if (!button)
        return;
    engine::Transform *t = button->transform();
    engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}

} // namespace

void BasePopupView::OnStart() {
    // Dropping the earlier listeners lets OnStart run again without one click firing twice. A
    // button that no longer exists gives null and is skipped.
    for (const Listener &l : _listeners)
        if (HButton *button = l.button.Get())
            button->onClick.RemoveListener(l.id);
    _listeners.clear();
    _okBtn = GetChildWight<HButton>("OKBtn");
    _cancelBtn = GetChildWight<HButton>("CancelBtn");
    _CloseBtn = GetChildWight<HButton>("CloseBtn");

    // The listeners hold a handle instead of this, so a click arriving after the popup is gone
    // does nothing.
    engine::Handle<BasePopupView> self(this);
    // Buttons that were not found are skipped, so a popup may lack any of the three.
    auto listen = [this](const engine::Handle<HButton> &handle, std::function<void()> onClick) {
        if (HButton *button = handle.Get())
            _listeners.push_back({handle, button->onClick.AddListener(std::move(onClick))});
    };
    listen(_okBtn, [self] {
        if (BasePopupView *popup = self.Get()) {
            // Set before the virtual call, since OnCloseOk takes the button to report from this
            // field.
            popup->_pressButton = CALLBACK_BUTTON::OK;
            popup->OnCloseOk();
        }
    });
    listen(_cancelBtn, [self] {
        if (BasePopupView *popup = self.Get()) {
            popup->_pressButton = CALLBACK_BUTTON::CANCEL;
            popup->OnCloseCancel();
        }
    });
    listen(_CloseBtn, [self] {
        if (BasePopupView *popup = self.Get()) {
            popup->_pressButton = CALLBACK_BUTTON::CLOSE;
            // Skips the virtual hooks and passes an empty std::any, so a callback must look at the
            // button before casting the parameter.
            popup->CloseWith(CALLBACK_BUTTON::CLOSE, std::any());
        }
    });
}

void BasePopupView::ClickOkBtn(HButton *button) {
    (void)button;
    _pressButton = CALLBACK_BUTTON::OK;
    OnCloseOk();
}

// Unlike the listener on CloseBtn, this reports CANCEL and hands over the stored parameter.
void BasePopupView::ClickCloseBtn(HButton *button) {
    (void)button;
    _pressButton = CALLBACK_BUTTON::CANCEL;
    OnCloseCancel();
}

void BasePopupView::OnCloseBlock() {
    if (!_isBlockerEventEnable)
        return;
    _pressButton = CALLBACK_BUTTON::CANCEL;
    OnCloseCancel();
}

// Overrides can add work here, but must call this version or close the popup in some other way.
void BasePopupView::OnCloseOk() {
    CloseWith(_pressButton, _callBackParam);
}

void BasePopupView::OnCloseCancel() {
    CloseWith(_pressButton, _callBackParam);
}

void BasePopupView::CloseWith(CALLBACK_BUTTON button, const std::any &param) {
    // The callback may open or close other popups; copy it so that a new SetParameters inside it
    // does not replace the function while it runs.
    if (PopupCallback callback = _callBackEvent)
        callback(button, param);
    // Runs even without a callback, so a popup with none still closes.
    ClosePopupOfViewManager();
}

// Once closed, pressButton() reads CANCEL whichever button was used; the callback has already had
// the real one.
void BasePopupView::OnClose() {
    _pressButton = CALLBACK_BUTTON::CANCEL;
}

void BasePopupView::OnDisable() {
    _pressButton = CALLBACK_BUTTON::CANCEL;
}

void BasePopupView::SetParameters(const OptionalText &title, const OptionalText &content, PopupView_Type popupType,
                                  const OptionalText &okLabel, const OptionalText &cancelLabel, PopupCallback callback,
                                  std::any callBackParam, bool isBlockerEvent, float rootYPos) {
    // Stored here because the shorter overload does not touch the parameter. The call below is
    // virtual, so a subclass that overrides the shorter form also sees this path.
    _callBackParam = std::move(callBackParam);
    SetParameters(title, content, popupType, okLabel, cancelLabel, std::move(callback), isBlockerEvent, rootYPos);
}

void BasePopupView::SetParameters(const OptionalText &title, const OptionalText &content, PopupView_Type popupType,
                                  const OptionalText &okLabel, const OptionalText &cancelLabel, PopupCallback callback,
                                  bool isBlockerEvent, float rootYPos) {
    _popupViewType = popupType;
    _callBackEvent = std::move(callback);
    SetText("TitleText", title);
    SetText("ContentText", content);
    SetText("OkText", okLabel);
    SetText("CancelText", cancelLabel);
    // Null when the child is missing or OnStart has not run; the texts are still set then, but the
    // buttons stay as they are.
    HButton *ok = _okBtn.Get();
    HButton *cancel = _cancelBtn.Get();
    if (popupType == PopupView_Type::OK_CANCEL) {
        if (cancel)
            cancel->gameObject()->SetActive(true);
        if (ok)
            ok->gameObject()->SetActive(true);
        // Places the two buttons on either side of the centre; a single OK button goes to the
        // middle instead.
        SetLocalX(ok, 114.0f);
        SetLocalX(cancel, -150.0f);
    } else {
        // Each popup type other than OK_CANCEL hides Cancel, and OK_CANCEL shows it again, so one
        // popup can be reused for both.
        if (cancel)
            cancel->gameObject()->SetActive(false);
        SetLocalX(ok, 0.0f);
    }
    engine::Vector3 p = transform()->localPosition();
    // Only the height changes; rootYPos is relative to the parent.
    transform()->SetLocalPosition({p.x, rootYPos, p.z});
    _isBlockerEventEnable = isBlockerEvent;
}

void BasePopupView::SetText(const char *childName, const OptionalText &text) {
    // An absent text clears the label, so nothing remains from an earlier use of the popup.
    if (auto *label = GetChildWight<engine::Text>(childName))
        label->SetText(text.value_or(std::string()));
}
