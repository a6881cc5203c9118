#pragma once

#include <cstdint>

#include "battle/entity/CharacterEntity.h"

namespace test {

// A character kind for tests, written the way the game's kinds are: the spawner's hook sets the
// kind fields, LoadFinish runs the character completion and then applies them; the virtuals
// count their calls.
class TestFighter : public CharacterEntity {
public:
    // Kind fields, set in the spawn's before-init hook.
    int64_t hitPoints = 100;
    int attack = 30;
    int defence = 0;
    int crit = 0;
    // World units per second.
    float walkSpeed = 0.0f;
    bool enemySide = false;

    // What the test reads back.
    int typeSeenAtLoad = -1;
    int deadCalls = 0;
    int killCredits = 0;
    int progressCalls = 0;

    void LoadFinish() override;
    void Dead() override;
    void KillTarget(CharacterEntity *killed) override;
    // Refreshes the bar as the kinds do: a monster bar on the enemy side, a player bar otherwise.
    void ShowProgress() override;
};

} // namespace test
