#pragma once

// Test views and actions: a view that records its hooks, and an action that opens, closes and
// pings a view by name, as the screens' actions do.
#include <optional>
#include <string>
#include <vector>

#include "app/BaseViewAction.h"
#include "ui/framework/BaseView.h"

namespace test {

// Records every hook, in this object's list and in one list shared by all recording views.
class RecordingView : public BaseView {
public:
    // Set on the template: the action ViewBind registers.
    std::string actionName;
    std::vector<std::string> hooks;
    int pings = 0;
    std::optional<std::string> lastTitle;

    static std::vector<std::string> &AllHooks();

    void ViewBind() override;
    void OnCreateView() override { Record("OnCreateView"); }
    void OnOpen() override;
    void ReOpen() override;
    void OnOpenAnimStart() override { Record("OnOpenAnimStart"); }
    void OnOpenAnimEnd() override { Record("OnOpenAnimEnd"); }
    void OnCloseAnimStart() override { Record("OnCloseAnimStart"); }
    void OnCloseAnimEnd() override { Record("OnCloseAnimEnd"); }
    void OnClose() override { Record("OnClose"); }
    void OnRemove() override;
    void OnUnload() override { Record("OnUnload"); }

    // The entry operation: the title label, cut at 12 characters.
    void InitValue(std::optional<std::string> title);
    void Ping() { ++pings; }

private:
    void Record(const char *hook);
};

// Observes "Open<View>" (optional string argument: the title), "Close<View>" and "Ping<View>".
class TestViewAction : public BaseViewAction {
public:
    explicit TestViewAction(std::string viewName) : _viewName(std::move(viewName)) {}
    void HandleNotification(const NotificationData &notification) override;
    std::vector<std::string> ListNotificationString() override;

private:
    std::string _viewName;
};

} // namespace test
