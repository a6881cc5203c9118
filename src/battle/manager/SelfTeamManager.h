#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/manager/BattlefieldInput.h"
#include "engine/core/Handle.h"

class BaseStageEntity;
class CharacterEntity;
class EntityModel;
class SlotPlayerEntity;

// The player's team and the battlefield input, held by Main, which initialises it first of the
// managers and ticks it once per frame, first. For now it keeps the whole-team list the target
// queries read; the front and back lines, the slots and the tap and drag handling arrive with
// the battle set-up.
class SelfTeamManager {
public:
    SelfTeamManager() = default;

    void OnInit() {}
    // The frame tick: the battlefield input (deltaTime is not used).
    void Update(float deltaTime);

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

    // The battle set-up of the scene LevelManager::scene: the crystal, the scene object (its hero
    // slot makes the hero) and the tap marker, each counted for the loading share, which ends at
    // exactly 1. False (logged, nothing spawned) for a scene without a crystal place.
    bool CreateZhujueAndShuijingAndScene();
    void CreateMoveEffect();
    // Stops the behaviour tree of every member of teamList.
    void StopAI();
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
    // The tap marker: where a tapped character will walk.
    engine::Handle<BaseStageEntity> moveEffect;
    BattlefieldInput input;
    // The hero slot of the current scene; it registers itself when enabled.
    engine::Handle<SlotPlayerEntity> slotPlayerEntity;
};
