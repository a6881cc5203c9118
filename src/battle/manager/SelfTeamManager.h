#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/manager/BattlefieldInput.h"
#include "engine/core/Handle.h"

class BaseStageEntity;
class CharacterEntity;
class EntityModel;
class SlotEntity;
class SlotPlayerEntity;

// The player's team and the battlefield input, held by Main, which initialises it first of the
// managers and ticks it once per frame, first. It keeps the team lists the target queries and
// skills read (whole team, front line, back line), the guard slots, the crystal and the enemy the
// player selected; the battle set-up and the tap and drag handling arrive with the battle flow.
class SelfTeamManager {
public:
    SelfTeamManager() = default;

    void OnInit() {}
    // The frame tick: the battlefield input (deltaTime is not used).
    void Update(float deltaTime);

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

    // The battle set-up of the scene LevelManager::scene: the crystal, the scene object (its hero
    // slot makes the hero) and the tap marker, each counted for the loading share, which ends at
    // exactly 1. False (logged, nothing spawned) for a scene without a crystal place.
    bool CreateZhujueAndShuijingAndScene();
    void CreateMoveEffect();
    // The battle start and the scene exit drop what a battle left: the selection (its marker
    // detached), the pressed character, the drag line, input held off by the last win.
    void ResetBattleReferences();
    void ClearLineRenderer() { input.ClearLineRenderer(); }

    // How the set-up puts the crystal on the field; the battle's own spawns the crystal kind.
    using CrystalSpawner = std::function<CharacterEntity *(const EntityModel &model)>;
    CrystalSpawner crystalSpawner;
    // Battlefield input is off while set: screens set it while they hold the touch; the boss
    // story, the tutorials and the win check set it too.
    bool tapUI = false;
    // The scene's music now playing.
    static inline std::string currentMusic;
    // The shared tap-to-move marker, handed to the tapped unit before it walks.
    engine::Handle<BaseStageEntity> moveEffect;
    BattlefieldInput input;
    // The hero slot of the current scene; it registers itself when enabled.
    engine::Handle<SlotPlayerEntity> slotPlayerEntity;
};
