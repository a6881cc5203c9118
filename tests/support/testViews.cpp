/*
 * Lets tests drive a view by notifications and read back what happened to it. The action matches
 * names built from its view name and hands an opened view its title; the view's hooks log
 * themselves to both lists in the order they run, after the base version where that is called.
 */
#include "support/testViews.h"

#include "app/NotificationData.h"

namespace test {

std::vector<std::string> &RecordingView::AllHooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

void RecordingView::Record(const char *hook) {
    hooks.emplace_back(hook);
    AllHooks().emplace_back(hook);
}

void RecordingView::ViewBind() {
    BaseView::ViewBind();
    Record("ViewBind");
    // A template that leaves actionName empty gets no action from here.
    if (!actionName.empty())
        RegisterAction(actionName);
}

void RecordingView::OnOpen() {
    BaseView::OnOpen();
    Record("OnOpen");
}

void RecordingView::ReOpen() {
    BaseView::ReOpen();
    Record("ReOpen");
}

void RecordingView::OnRemove() {
    BaseView::OnRemove();
    Record("OnRemove");
}

void RecordingView::InitValue(std::optional<std::string> title) {
    // Keeps the title uncut, and must come before the move below gives the parameter away.
    lastTitle = title;
    SetLabel(gameObject(), "Title", std::move(title), 12);
}

void TestViewAction::HandleNotification(const NotificationData &notification) {
    const std::string &name = notification.Name();
    if (name == "Open" + _viewName) {
        if (RecordingView *view = OpenView<RecordingView>(_viewName, name)) {
            const std::string *title = notification.Arg<std::string>(0);
            // A null argument becomes nullopt, so lastTitle tells a missing title from an empty
            // one.
            view->InitValue(title ? std::optional<std::string>(*title) : std::nullopt);
        }
    } else if (name == "Close" + _viewName) {
        CloseView(_viewName);
    } else if (name == "Ping" + _viewName) {
        if (RecordingView *view = BoundView<RecordingView>())
            view->Ping();
    }
}

std::vector<std::string> TestViewAction::ListNotificationString() {
    return {"Open" + _viewName, "Close" + _viewName, "Ping" + _viewName};
}

} // namespace test
