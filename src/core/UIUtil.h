#pragma once

#include <string>

namespace engine {
class GameObject;
}

// Helpers of the screens and widgets. The cooldown overlay, the alpha fades, the number jumps and
// the widget helpers join it with the canvas toolkit.
class UIUtil {
public:
    // The names from the root down to obj joined by "/" (no leading "/"); "<null>" without obj.
    static std::string GetFullNamePath(const engine::GameObject *obj);
};
