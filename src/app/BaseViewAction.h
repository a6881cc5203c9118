#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/IBaseEventAction.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UIActionRegister;
class UIManager;

// Base of every view action: the logic of one screen, observing that screen's notification names.
// The registry creates one instance of every subclass at start-up and calls Init, which registers
// the action for the names of ListNotificationString. A view binds itself as the action's
// ViewComponent when it is created (UIActionRegister::RegisterViewComponent).
//
// Handlers follow one pattern: an opening name shows the view (OpenView) and passes the arguments
// to it, a closing name hides it (CloseView), any other name acts on the bound view (BoundView)
// and is ignored while there is none. Keep no typed view of your own: the bound view changes when
// the manager makes a second object (a reopening during the bring-back) or reuses a parked one,
// and OpenView and BoundView always give the current one. The screens' actions get this pattern
// from ScreenViewAction, written as rows.
class BaseViewAction : public IBaseEventAction {
public:
    ~BaseViewAction() override = default;

    // Registers the action for its names on the bus whose registry created it.
    virtual void Init();
    void HandleNotification(const NotificationData &notification) override = 0;
    std::vector<std::string> ListNotificationString() override = 0;

    void OnNotificationRegister();
    void OnNotificationRemove() {}

    // The view bound to this action: null until the view is first created, and once it is gone.
    engine::Component *ViewComponent() const { return _viewComponent.Get(); }
    void SetViewComponent(engine::Component *view) { _viewComponent = view; }
    // The short class name the registry filed this action under ("GameViewAction"); empty
    // outside a registry.
    const std::string &ActionName() const { return _actionName; }

protected:
    // Shows the view through the view manager and returns it as V. When the view could not be
    // created the result is null and the view's name is logged: the handler skips the
    // notification, and the sender (often battle code in the middle of a sequence) goes on.
    template <class V>
    V *OpenView(std::string_view viewName, std::string_view notificationName);
    void CloseView(std::string_view viewName);
    template <class V>
    V *BoundView() const {
        return dynamic_cast<V *>(ViewComponent());
    }
    // Null while no view manager exists.
    UIManager *GetUIManager() const;
    // Shows the view through the view manager and rebinds this action to the object shown.
    void ShowThroughViewManager(std::string_view viewName);
    static void LogViewNotCreated(std::string_view viewName, std::string_view notificationName);

private:
    friend class UIActionRegister;

    UIActionRegister *_register = nullptr;
    std::string _actionName;
    engine::Handle<engine::Component> _viewComponent;
};

template <class V>
V *BaseViewAction::OpenView(std::string_view viewName, std::string_view notificationName) {
    ShowThroughViewManager(viewName);
    V *view = BoundView<V>();
    if (!view)
        LogViewNotCreated(viewName, notificationName);
    return view;
}
