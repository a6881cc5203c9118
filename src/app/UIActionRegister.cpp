/*
 * Builds the view actions from a class list and keeps them in a map keyed by class name, which
 * owns them. Registration gives each action its back pointer and name, initialises it and then
 * files it. Views are bound afterwards through RegisterViewComponent, which needs the action to be
 * filed already.
 */
#include "app/UIActionRegister.h"

#include "app/BaseViewAction.h"
#include "app/SubTypeHelper.h"
#include "engine/core/Log.h"

UIActionRegister::UIActionRegister(NotificationManager &bus, UIManagerLookup uiManager)
    : _bus(bus), _uiManager(std::move(uiManager)) {}

// Defined here because destroying the map's unique_ptrs needs the complete BaseViewAction, which
// the header only forward declares.
UIActionRegister::~UIActionRegister() = default;

void UIActionRegister::RegisterViewActions() { RegisterViewActions(SubTypeHelper::GetAllSubTypes<BaseViewAction>()); }

void UIActionRegister::RegisterViewActions(const engine::ClassRegistry<BaseViewAction> &types) {
    for (const auto &entry : types.Entries())
        BaseActionListAdd(entry.create(), entry.name);
}

void UIActionRegister::Init() { RegisterViewActions(); }

void UIActionRegister::BaseActionListAdd(std::unique_ptr<BaseViewAction> action, std::string_view typeName) {
    if (!action)
        return;
    // Checked before Init: a refused duplicate must not stay registered as an observer.
    if (baseActionList.find(typeName) != baseActionList.end()) {
        engine::Log::Error("View action registered twice: " + std::string(typeName));
        return;
    }
    // The back pointer and name are set before Init so that it can use them. The action is filed
    // only afterwards, so GetAction does not find it while Init runs.
    action->_register = this;
    action->_actionName = std::string(typeName);
    action->Init();
    baseActionList.emplace(std::string(typeName), std::move(action));
}

BaseViewAction *UIActionRegister::RegisterViewComponent(std::string_view actionName, engine::Component *viewScript) {
    BaseViewAction *action = GetAction(actionName);
    if (!action) {
        engine::Log::Error("The BaseAction is not exist! ---------baseActionList.Count: " +
                           std::to_string(baseActionList.size()));
        return nullptr;
    }
    action->SetViewComponent(viewScript);
    return action;
}

BaseViewAction *UIActionRegister::GetAction(std::string_view actionName) const {
    auto it = baseActionList.find(actionName);
    return it == baseActionList.end() ? nullptr : it->second.get();
}
