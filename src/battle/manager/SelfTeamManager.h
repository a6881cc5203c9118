#pragma once

// The player's team and the battlefield input, held by Main, which initialises it first of the
// managers and ticks it once per frame, first. The team lists and the tap and drag handling
// arrive with the battle entities.
class SelfTeamManager {
public:
    SelfTeamManager() = default;

    void OnInit() {}
    // The frame tick (deltaTime is not used).
    void Update(float deltaTime) { (void)deltaTime; }
};
