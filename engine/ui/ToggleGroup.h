#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, the one that is on stays on
// when clicked again.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    // A number that names the group for code that looks toggles up by group (0 is "no group").
    int groupId = 0;

    void RegisterToggle(Toggle *toggle);
    void UnregisterToggle(Toggle *toggle);
    // Turns every other registered toggle off.
    void NotifyToggleOn(Toggle *toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle *> ActiveToggles() const;

private:
    std::vector<Handle<Toggle>> _toggles;
};

} // namespace engine
