#pragma once

#include <string_view>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

// The view manager: shows and hides the screens' views by name. Main adds it to "UIMainRoot" at
// start-up. For now it is a stand-in that logs each request and creates no view; the view manager
// proper replaces these bodies and keeps the signatures the view actions call.
class UIManager : public engine::Component {
public:
    // Creates the view on first use and shows it; returns the view object, or null on failure.
    engine::GameObject *ShowPersistentView(std::string_view name, bool isBack);
    // Starts hiding a shown view; nothing for a name that is not shown.
    void HidePersistentView(std::string_view name);
    // The view object of a shown view, or null.
    engine::GameObject *GetPersistentView(std::string_view name) const;
};
