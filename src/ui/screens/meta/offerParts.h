#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class HButton;

// What the two video offers do alike.
namespace offerparts {

// Shows decoration d of the list and hides the others.
void ShowDecoration(const std::vector<engine::Handle<engine::Transform>> &decorations, int d);
// Both watch buttons run onWatch; OK hides the view of that name (no reward).
void WireButtons(HButton *watchBig, HButton *watch, HButton *ok, const char *viewName, std::function<void()> onWatch);

} // namespace offerparts
