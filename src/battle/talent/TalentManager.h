#pragma once

#include <any>
#include <vector>

#include "battle/talent/TalentType.h"

// The talent registry, held by Main. Its start-up creates the talent nodes from the subclass
// finder once the talents exist; until then it registers none, so every hook does nothing.
class TalentManager {
public:
    TalentManager() = default;

    // Called once at start-up, after EnemyTeamManager.
    void OnInit() {}

    // Runs the talent's hook with data when the player owns it at level 1 or more; false when
    // it did nothing (always, until the talent nodes arrive).
    bool Deal(TalentType tType, const std::vector<std::any> &data);
    // The awakening talent of a character kind (its type); false for other kinds.
    bool Deal(int characterType, const std::vector<std::any> &data);
    // Whether every registered talent is at its highest level; false until the talents exist.
    bool IsAllMaxLevel() const { return false; }
};
