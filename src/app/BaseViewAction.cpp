#include "app/BaseViewAction.h"

#include "app/NotificationManager.h"
#include "app/UIActionRegister.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/UIManager.h"

void BaseViewAction::Init() { OnNotificationRegister(); }

void BaseViewAction::OnNotificationRegister() {
    if (!_register) {
        engine::Log::Error("View action initialised outside the registry; it observes nothing");
        return;
    }
    NotificationManager &bus = _register->Bus();
    for (const std::string &name : ListNotificationString())
        bus.RegisterObserver(name, this);
}

UIManager *BaseViewAction::GetUIManager() const { return _register ? _register->GetUIManager() : nullptr; }

void BaseViewAction::CloseView(std::string_view viewName) {
    if (UIManager *ui = GetUIManager())
        ui->HidePersistentView(viewName);
}

void BaseViewAction::ShowThroughViewManager(std::string_view viewName) {
    UIManager *ui = GetUIManager();
    if (!ui)
        return;
    // Refreshed at every opening: showing a view again while its bring-back still runs makes a
    // second object, and the action must drive the one on screen, not the one being parked.
    if (engine::GameObject *obj = ui->ShowPersistentView(viewName, false))
        if (BaseView *view = obj->GetComponent<BaseView>())
            SetViewComponent(view);
}

void BaseViewAction::LogViewNotCreated(std::string_view viewName, std::string_view notificationName) {
    engine::Log::Error("View could not be created: " + std::string(viewName) + " (notification " +
                       std::string(notificationName) + " skipped)");
}
