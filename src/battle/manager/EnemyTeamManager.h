#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/LevelModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

class BaseStageEntity;
class CharacterEntity;
class EnemyModel;
class EnemyRoundManager;

// The enemy side and its rounds, held by Main. Its start-up keeps the battlefield's top and
// bottom bound markers, whose positions it reads later, after Main may have moved them, and
// copies the level round templates. The battle start runs the rounds one after another, each by
// its own EnemyRoundManager, routes each enemy's arrival, dying and removal to its round and
// starts the next round after a cleared one or at the next-wave button.
class EnemyTeamManager {
public:
    // How a round puts one enemy on the field, at a place, for a round; null when it could not
    // (the spawner logs why). The battle's own spawns the enemy kind; tests put another in.
    using EnemySpawner =
        std::function<CharacterEntity *(const EnemyModel &model, const engine::Vector3 &position, int round)>;

    static constexpr float kNextRoundDelay = 4.0f;

    EnemyTeamManager();
    ~EnemyTeamManager();
    EnemyTeamManager(const EnemyTeamManager &) = delete;
    EnemyTeamManager &operator=(const EnemyTeamManager &) = delete;

    // Called once at start-up, right after the bus: keeps the bounds.
    void OnInit(engine::Transform *top, engine::Transform *down);
    // Copies the levels of the three round templates, once (the first level choice does it).
    void ReadLevelTemplates();

    // The level choice: the easy template's level of LevelManager::currentFightLevel. Kept: only
    // the easy template is read, whatever the difficulty. False (logged, the level kept) when the
    // template has no such level.
    bool InitView();
    // Whether the chosen level can be fought: it exists and every round has an enemy. Logs the
    // first fault naming the level.
    bool LevelIsPlayable() const;
    // The battle start, once per battle (a second call does nothing): battle sequences and
    // references of an earlier battle are dropped, the selection marker made, the first round
    // started, the start talents run. False (logged) when the level cannot be fought.
    bool StartGame();
    // Starts round currentRound; nothing outside a battle or past the last round.
    void ShowNextRoundEnemy();
    // A cleared round asks for the next one: 4 s later, paused time not counted, unless a later
    // round started meanwhile. Kept: the 2 s of the round's check and these 4 s are the pacing.
    void Spawn(int roundNumber);
    // The next-wave button: the next round at once (refused while paused).
    void SpawnNextRound();
    // Hands an enemy of a round to that round and lists it; one of a round outside the level is
    // logged and left out.
    void RouteEnemy(CharacterEntity *enemy, int round);
    void RouteStartRemove(CharacterEntity *enemy, int round);
    void RouteRemove(CharacterEntity *enemy, int round);
    // Stops the behaviour tree of every listed enemy.
    void StopAI();
    // The victory: the enemies' AI stops and every enemy still on the field is cleared.
    void EndBattleWon();
    void CreateSelectEffect();
    // The round manager of a round started in this battle, or null.
    EnemyRoundManager *RoundManager(int round) const;
    int roundCount() const { return static_cast<int>(currentLevelModel.roundList.size()); }

    engine::Transform *top() const { return _top.Get(); }
    engine::Transform *down() const { return _down.Get(); }

    // The living enemies of the battle, in spawn order.
    std::vector<engine::Handle<CharacterEntity>> enemyList;

    // The level templates (copied at start-up) and the level in play.
    std::vector<LevelModel> easyLevelModel;
    std::vector<LevelModel> hardLevelModel;
    std::vector<LevelModel> crazyLevelModel;
    static inline LevelModel currentLevelModel;
    static inline bool hasLevelModel = false;
    // Rounds started in this battle = index of the next round.
    static inline int currentRound = 0;
    std::map<int, std::unique_ptr<EnemyRoundManager>> enemyRoundManagerMap;
    engine::Handle<BaseStageEntity> selectEffect;
    EnemySpawner enemySpawner;
    // Every StartGame call, also the refused second one (the tutorials' tests read it).
    int startGameCalls = 0;

private:
    static engine::Sequence ShowNextRoundCor(uint64_t generation);

    engine::Handle<engine::Transform> _top;
    engine::Handle<engine::Transform> _down;
    engine::SequenceHandle _showNextRoundEnemyCor;
    bool _levelsRead = false;
};
