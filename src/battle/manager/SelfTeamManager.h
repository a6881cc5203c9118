#pragma once

#include <vector>

#include "engine/core/Handle.h"

class BaseStageEntity;
class CharacterEntity;
class SlotEntity;

// The player's team and the battlefield input, held by Main, which initialises it first of the
// managers and ticks it once per frame, first. It keeps the team lists the target queries and
// skills read (whole team, front line, back line), the guard slots, the crystal and the enemy the
// player selected; the battle set-up and the tap and drag handling arrive with the battle flow.
class SelfTeamManager {
public:
    SelfTeamManager() = default;

    void OnInit() {}
    // The frame tick (deltaTime is not used).
    void Update(float deltaTime) { (void)deltaTime; }

    // Adding a member already present and removing an absent one do nothing.
    void AddItem(CharacterEntity *entity);
    void RemoveItem(CharacterEntity *entity);
    void AddFront(CharacterEntity *entity);
    void RemoveFront(CharacterEntity *entity);
    void AddBack(CharacterEntity *entity);
    void RemoveBack(CharacterEntity *entity);
    // A slot joins when it is enabled (once).
    void AddSlot(SlotEntity *slot);
    // Forgets the battle's characters (the registry's scene exit).
    void Clear();

    // Revive() of the current hero, when there is one.
    void RevivePlayer();
    // Stops the AI of every whole-team member that has one.
    void StopAI();
    // When enemy is the selected target: the selection is cleared and the enemy's marker hidden
    // (EnemyEntity::Dark); any other character changes nothing.
    void ClearSelectEntity(CharacterEntity *enemy);

    // The own team's members (the hero is not among them).
    std::vector<engine::Handle<CharacterEntity>> teamList;
    // The front-line defenders (the hero among them) and the back-line guards.
    std::vector<engine::Handle<CharacterEntity>> frontList;
    std::vector<engine::Handle<CharacterEntity>> backList;
    // The guard slots of the battle scene, in the order they were enabled.
    std::vector<engine::Handle<SlotEntity>> slotList;
    // The enemy the player last selected by tapping (an EnemyEntity); empty when none is selected.
    engine::Handle<CharacterEntity> target;
    // The crystal of the battle; empty while none stands.
    engine::Handle<CharacterEntity> shuijingEntity;
    // The shared tap-to-move marker, handed to the tapped unit before it walks.
    engine::Handle<BaseStageEntity> moveEffect;
};
