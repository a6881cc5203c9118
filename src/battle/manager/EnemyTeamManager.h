#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class BaseStageEntity;
class CharacterEntity;

// The enemy side and its rounds, held by Main. Its start-up keeps the battlefield's top and
// bottom bound markers, whose positions it reads later, after Main may have moved them. It holds
// the enemy list the target queries read and the shared selection marker; the round templates
// and the rounds (which AddEnemy, StartRemoveEnemy and RemoveEnemy also tell) arrive with the
// battle flow.
class EnemyTeamManager {
public:
    EnemyTeamManager() = default;

    // Called once at start-up, right after the bus.
    void OnInit(engine::Transform *top, engine::Transform *down);

    // Starts the rounds of the battle. A stand-in until the battle flow fills it: it only counts
    // the calls.
    void StartGame() { ++startGameCalls; }
    int startGameCalls = 0;
    // Takes the round model of LevelManager::currentFightLevel. A stand-in until the battle flow
    // fills it: it only counts the calls.
    void InitView() { ++initViewCalls; }
    int initViewCalls = 0;

    // Appends an EnemyEntity to enemyList (once). Refused, with a line, for anything else and for
    // an enemy already cleared (one that loaded while no battle ran clears itself in its spawn).
    // False when refused.
    bool AddEnemy(CharacterEntity *enemy);
    // The enemy started to die: its round counts it as gone. A summon passed here is logged.
    void StartRemoveEnemy(CharacterEntity *enemy);
    // The enemy left: dropped from enemyList. A summon passed here is logged.
    void RemoveEnemy(CharacterEntity *enemy);
    // Stops the AI of every listed enemy that has one.
    void StopAI();

    engine::Transform *top() const { return _top.Get(); }
    engine::Transform *down() const { return _down.Get(); }

    // The living enemies of the battle, in spawn order.
    std::vector<engine::Handle<CharacterEntity>> enemyList;
    // The shared selection marker shown under the selected enemy; may be absent.
    engine::Handle<BaseStageEntity> selectEffect;
    // How many enemies started to die in this battle (the rounds' count until they arrive).
    int startRemoveCount = 0;

private:
    // True (logged) for a summon, which is not the enemy side's.
    bool IsCallEntity(CharacterEntity *enemy, const char *operation) const;

    engine::Handle<engine::Transform> _top;
    engine::Handle<engine::Transform> _down;
};
