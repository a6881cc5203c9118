#pragma once

#include <map>

#include "battle/manager/NewTeachType.h"

namespace engine {
class SettingsStore;
}

// The tutorial flags: which steps the player has passed, so that each runs once per install.
// Persisted under "newTeach_" + step number (1 passed, 0 not).
class NewTeachManager {
public:
    explicit NewTeachManager(engine::SettingsStore &settings);

    // Called once at start-up, after TaskManager: loads steps 0 to 11; a missing key is written
    // as 0 (not passed), in one change; a value other than 0 or 1 counts as not passed and is
    // reported.
    void OnInit();
    // False for a step without an entry.
    bool IsPass(NewTeachType newTeachType) const;
    // Stores the flag, then sets it. False when not saved.
    bool SetPass(NewTeachType newTeachType);

    // Set when the skill bar shows its healing prompt; nothing reads it.
    bool isCure = false;

private:
    engine::SettingsStore &_settings;
    std::map<int, bool> isPassMap;
};
