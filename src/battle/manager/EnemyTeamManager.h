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
    // The victory: the enemies' AI stops and every enemy still on the field is cleared.
    void EndBattleWon();
    void CreateSelectEffect();
    // Puts one enemy of a round on the field: through enemySpawner when one is set, else as the
    // enemy kind, coming birthTime seconds later. Null when it could not (or cleared itself).
    CharacterEntity *SpawnEnemy(const EnemyModel &model, const engine::Vector3 &position, int round);
    // The round manager of a round started in this battle, or null.
    EnemyRoundManager *RoundManager(int round) const;
    int roundCount() const { return static_cast<int>(currentLevelModel.roundList.size()); }
    // The calls so far of InitView, read by the screens' tests.
    int initViewCalls = 0;

    // Lists an EnemyEntity (once) and hands it to the round of its round field. Refused, with a
    // line, for anything else and for an enemy already cleared (one that loaded while no battle
    // ran clears itself in its spawn). False when refused.
    bool AddEnemy(CharacterEntity *enemy);
    // The enemy started to die: its round counts it as gone. A summon passed here is logged.
    void StartRemoveEnemy(CharacterEntity *enemy);
    // The enemy left: its round is told and it is dropped from enemyList. A summon is logged.
    void RemoveEnemy(CharacterEntity *enemy);
    // Stops the AI of every listed enemy that has one.
    void StopAI();

    engine::Transform *top() const { return _top.Get(); }
    engine::Transform *down() const { return _down.Get(); }

    // The living enemies of the battle, in spawn order.
    std::vector<engine::Handle<CharacterEntity>> enemyList;
    // The shared selection marker shown under the selected enemy; may be absent.
    engine::Handle<BaseStageEntity> selectEffect;
    // How many enemies started to die in this battle.
    int startRemoveCount = 0;

    // The level templates (copied at start-up) and the level in play.
    std::vector<LevelModel> easyLevelModel;
    std::vector<LevelModel> hardLevelModel;
    std::vector<LevelModel> crazyLevelModel;
    static inline LevelModel currentLevelModel;
    static inline bool hasLevelModel = false;
    // Rounds started in this battle = index of the next round.
    static inline int currentRound = 0;
    std::map<int, std::unique_ptr<EnemyRoundManager>> enemyRoundManagerMap;
    EnemySpawner enemySpawner;
    // Every StartGame call, also the refused second one (the tutorials' tests read it).
    int startGameCalls = 0;

private:
    static engine::Sequence ShowNextRoundCor(uint64_t generation);
    // True (logged) for a summon, which is not the enemy side's.
    bool IsCallEntity(CharacterEntity *enemy, const char *operation) const;
    // True for a round of the level in play; one outside it is logged (nothing is logged while no
    // level is loaded).
    bool RoundInLevel(int round, const char *operation) const;

    engine::Handle<engine::Transform> _top;
    engine::Handle<engine::Transform> _down;
    engine::SequenceHandle _showNextRoundEnemyCor;
    bool _levelsRead = false;
};
