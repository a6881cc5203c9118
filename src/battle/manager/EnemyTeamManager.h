#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class CharacterEntity;

// The enemy side and its rounds, held by Main. Its start-up keeps the battlefield's top and
// bottom bound markers, whose positions it reads later, after Main may have moved them. It holds
// the enemy list the target queries read; the round templates and the rounds arrive with the
// battle.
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

    engine::Transform *top() const { return _top.Get(); }
    engine::Transform *down() const { return _down.Get(); }

    // The living enemies of the battle, in spawn order.
    std::vector<engine::Handle<CharacterEntity>> enemyList;

private:
    engine::Handle<engine::Transform> _top;
    engine::Handle<engine::Transform> _down;
};
