#include "ui/framework/UIManager.h"

#include <string>

#include "engine/Log.h"

engine::GameObject *UIManager::ShowPersistentView(std::string_view name, bool isBack) {
    engine::Log::Info("UIManager stand-in: ShowPersistentView " + std::string(name) + (isBack ? " (back)" : ""));
    return nullptr;
}

void UIManager::HidePersistentView(std::string_view name) {
    engine::Log::Info("UIManager stand-in: HidePersistentView " + std::string(name));
}

engine::GameObject *UIManager::GetPersistentView(std::string_view name) const {
    (void)name;
    return nullptr;
}
