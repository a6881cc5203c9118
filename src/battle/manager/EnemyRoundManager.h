#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/RoundModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

class CharacterEntity;
class EnemyModel;

namespace engine {
class GameObject;
}

// One round (wave) of a battle, made by EnemyTeamManager when the round starts and kept until the
// next battle: it spawns the round's enemies, tells the top bar the round, offers the next-wave
// button once half of the attackable enemies are down, asks for the next round 2 s after the
// round is cleared, decides the victory and its stars after the last round, shows the boss story
// before the last round of every twelfth level and starts the battle tutorials of the first
// levels. Its timed sequences are battle sequences on Main that find it again by round number.
class EnemyRoundManager {
public:
    // Starts the round: spawns it, then the boss story or a tutorial where the level has one.
    void Init(const RoundModel &roundModel, int roundNumber, int totalRound, float topX, float topY, float downY);
    // An enemy of this round arrived. Its attackable flag is counted once its body has loaded:
    // at its arrival for a cached body, else whenever the count is next read.
    void AddEnemy(CharacterEntity *enemy);
    void OnEnemyStartRemove(CharacterEntity *enemy, int currentRound);
    void RemoveEnemy(CharacterEntity *enemy, int currentRound);
    // The boss story's end: input and battle resume, "BossWarning".
    void StoryFinish();

    // Where an enemy model stands: x = topX - birthPositionDeltaX, y from topY towards downY by
    // birthPositionY percent (clamped to 0..100), z = 0.
    static engine::Vector3 SpawnPosition(const EnemyModel &model, float topX, float topY, float downY);

    int roundNumber = 0;
    int totalRoundNumber = 0;
    // This round's enemies still present / not yet dying.
    std::vector<engine::Handle<CharacterEntity>> enemyList;
    std::vector<engine::Handle<CharacterEntity>> checkenemyList;

    int enemyTotalCount();
    bool nextButtonOffered() const { return _isShopNextBtn; }

private:
    void ShowRoundEnemy();
    void ShowBossStory();
    void CountAttackable(CharacterEntity *enemy);
    void CountKnownFlags();
    static engine::Sequence ClearedCheckCor(uint64_t generation, int roundNumber);

    RoundModel _roundModel;
    int _enemyTotalCount = 0;
    float _topY = 0.0f;
    float _downY = 0.0f;
    float _topX = 0.0f;
    bool _isShopNextBtn = false;
    bool _storyFinished = false;
    // Enemies whose attackable flag has been counted (by id).
    std::vector<int64_t> _counted;
    engine::SequenceHandle _corteach6;
    engine::SequenceHandle _corteach9;
    engine::SequenceHandle _corteach11;
};
