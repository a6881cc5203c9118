#pragma once

// The talent registry, held by Main. Its start-up creates the talent nodes from the subclass
// finder once the talents exist; until then it registers none.
class TalentManager {
public:
    TalentManager() = default;

    // Called once at start-up, after EnemyTeamManager.
    void OnInit() {}
};
