#pragma once

#include <vector>

#include "engine/core/Handle.h"

class CharacterEntity;

// The player's team and the battlefield input, held by Main, which initialises it first of the
// managers and ticks it once per frame, first. For now it keeps the whole-team list the target
// queries read; the front and back lines, the slots and the tap and drag handling arrive with
// the battle set-up.
class SelfTeamManager {
public:
    SelfTeamManager() = default;

    void OnInit() {}
    // The frame tick (deltaTime is not used).
    void Update(float deltaTime) { (void)deltaTime; }

    // Adding a member already present and removing an absent one do nothing.
    void AddItem(CharacterEntity *entity);
    void RemoveItem(CharacterEntity *entity);
    // Forgets the battle's characters (the registry's scene exit).
    void Clear();

    // The own team's members (the hero is not among them).
    std::vector<engine::Handle<CharacterEntity>> teamList;
    // The front-line defenders (the hero among them) and the back-line guards.
    std::vector<engine::Handle<CharacterEntity>> frontList;
    std::vector<engine::Handle<CharacterEntity>> backList;
    // The enemy the player last selected by tapping; empty when none is selected.
    engine::Handle<CharacterEntity> target;
    // The crystal of the battle; empty while none stands.
    engine::Handle<CharacterEntity> shuijingEntity;
};
