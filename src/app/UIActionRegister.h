#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ClassRegistry.h"

class BaseViewAction;
class NotificationManager;
class UIManager;

namespace engine {
class Component;
}

// How the view actions reach the view manager, which exists only after the bus is initialised.
using UIManagerLookup = std::function<UIManager *()>;

// The view-action registry: one instance of every view-action class, filed by its short class
// name ("GameViewAction"). Owned by the NotificationCenter; the actions live as long as the bus.
class UIActionRegister {
public:
    UIActionRegister(NotificationManager &bus, UIManagerLookup uiManager);
    ~UIActionRegister();
    UIActionRegister(const UIActionRegister &) = delete;
    UIActionRegister &operator=(const UIActionRegister &) = delete;

    // Creates and registers every view action of the game, in the subclass finder's order.
    void RegisterViewActions();
    // The same for an explicit list of classes.
    void RegisterViewActions(const engine::ClassRegistry<BaseViewAction> &types);
    // Same as RegisterViewActions(); nothing calls it.
    void Init();
    // Initialises the action (it registers its names) and files it under typeName. A second
    // action under a name already filed is refused and logged.
    void BaseActionListAdd(std::unique_ptr<BaseViewAction> action, std::string_view typeName);

    // Binds a view to the action of that class name; null (logged) when there is no such action.
    BaseViewAction *RegisterViewComponent(std::string_view actionName, engine::Component *viewScript);
    // The action of that class name, or null.
    BaseViewAction *GetAction(std::string_view actionName) const;
    size_t Count() const { return baseActionList.size(); }

    NotificationManager &Bus() const { return _bus; }
    UIManager *GetUIManager() const { return _uiManager ? _uiManager() : nullptr; }

private:
    NotificationManager &_bus;
    UIManagerLookup _uiManager;
    std::map<std::string, std::unique_ptr<BaseViewAction>, std::less<>> baseActionList;
};
