#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class CharacterEntity;
class LineController;
class SelfTeamManager;

namespace engine {
class GameObject;
}

// The per-frame battlefield input of the own team (SelfTeamManager::Update): a press picks, in a
// fixed layer order, the hero, an own character, a guard slot, the crystal, an enemy or the
// ground; a hold drags a front-line character to the ground with a line; the release sends it
// there, opens the hero's career switch or fires an aimed tap skill. While a tap skill waits,
// press and hold aim it over the ground instead. Picking is 2D x-y picking through the physics
// queries at the pointer's world point.
class BattlefieldInput {
public:
    struct Hit {
        engine::GameObject *object = nullptr;
        engine::Vector3 point;
    };

    void Update(SelfTeamManager &team);
    // Forgets the drag line (the hero changed) and the pressed character.
    void ClearLineRenderer() { _lineRenderer = {}; }
    void Reset();

    // The first collider on one of the layers under the pointer, with the pointer's world point.
    static std::optional<Hit> Pick(std::initializer_list<std::string_view> layers);
    // The pointer's world point on the battlefield plane (z = 0).
    static engine::Vector3 PointerWorldPoint();

    CharacterEntity *tappedEntity() const;
    bool hasTapPlayer() const { return _hasTapPlayer; }

private:
    // True when a case applied and the frame's handling ends.
    bool Press(SelfTeamManager &team);
    void Hold(SelfTeamManager &team);
    void Release(SelfTeamManager &team);
    bool AimWaitingSkill();
    // A press on a guard slot opens its career switch; false when the object is no slot.
    bool PressGuardSlot(SelfTeamManager &team, engine::GameObject *hit);
    // Every guard attacks the enemy; a new selection moves the marker under it.
    void SelectEnemy(SelfTeamManager &team, CharacterEntity *enemy);
    void OpenHeroSwitch(SelfTeamManager &team);

    engine::Handle<CharacterEntity> _tappedEntity;
    bool _hasTapPlayer = false;
    engine::Handle<LineController> _lineRenderer;
};
