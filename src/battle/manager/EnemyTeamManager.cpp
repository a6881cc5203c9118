/*
 * Carries the enemy side of a battle from level templates to spawned enemies. InitView copies the
 * chosen level into static state, StartGame checks it, drops what the last battle left and starts
 * round 0, and later rounds reach ShowNextRoundEnemy through the delayed sequence or straight from
 * the button. Arrivals, deaths and removals come in through AddEnemy, StartRemoveEnemy and
 * RemoveEnemy, which read the round off the enemy and hand it to that round's manager. These steps
 * share currentLevelModel, currentRound and Main::isFighting, so InitView has to succeed before
 * StartGame can.
 */
#include "battle/manager/EnemyTeamManager.h"

#include <algorithm>
#include <string>

#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/CallEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/manager/EnemyRoundManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/battleAssets.h"
#include "battle/talent/TalentManager.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/EnemyModel.h"
#include "data/GameLevelModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "progress/LevelManager.h"

namespace {

// The levels of a round template, copied, with the stand-in enemy type rewritten; none (logged)
// when the template cannot be read. A copy, since the registry empties itself at every scene exit.
std::vector<LevelModel> ReadLevels(std::string_view path) {
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    if (!engine)
        return {};
    engine::GameObject *go = engine->Instantiate(std::string(path));
    if (!go) {
        engine::Log::Error("Level template missing: " + std::string(path));
        return {};
    }
    std::vector<LevelModel> levels;
    if (auto *model = go->GetComponent<GameLevelModel>())
        levels = model->levelModelList;
    else
        engine::Log::Error("Level template without levels: " + std::string(path));
    // The levels were copied by value above, so they outlive the instantiated template, which
    // exists just for this call.
    engine->scene().Destroy(go);
    for (LevelModel &level : levels)
        for (RoundModel &round : level.roundList)
            for (EnemyModel &enemy : round.enemyList)
                if (enemy.enemyType == GameLevelModel::kStandInEnemyType)
                    enemy.enemyType = 0;
    return levels;
}

// Compares what the handles resolve to now. A null entity would match a handle whose object is
// gone, so RouteEnemy rules null out first.
bool Contains(const std::vector<engine::Handle<CharacterEntity>> &list, const CharacterEntity *entity) {
    return std::any_of(list.begin(), list.end(), [&](const auto &h) { return h.Get() == entity; });
}

} // namespace

// Defined here and not in the header, where EnemyRoundManager is merely declared: the map of
// unique_ptr needs the complete type to destroy its values.
EnemyTeamManager::EnemyTeamManager() = default;
EnemyTeamManager::~EnemyTeamManager() = default;

void EnemyTeamManager::OnInit(engine::Transform *top, engine::Transform *down) {
    _top = top;
    _down = down;
    // Makes the next ReadLevelTemplates read the templates again, even if an earlier start-up had
    // already done so.
    _levelsRead = false;
}

void EnemyTeamManager::ReadLevelTemplates() {
    if (_levelsRead)
        return;
    // Set before the reads, so a template that fails leaves its list empty and is not tried again
    // until OnInit resets the flag.
    _levelsRead = true;
    easyLevelModel = ReadLevels(battleassets::kEasyLevels);
    hardLevelModel = ReadLevels(battleassets::kHardLevels);
    crazyLevelModel = ReadLevels(battleassets::kCrazyLevels);
}

bool EnemyTeamManager::InitView() {
    ++initViewCalls;
    ReadLevelTemplates();
    for (const LevelModel &level : easyLevelModel) {
        if (level.levelID == LevelManager::currentFightLevel) {
            // A copy, not a pointer into easyLevelModel, so rereading the templates cannot change
            // the level in play.
            currentLevelModel = level;
            hasLevelModel = true;
            return true;
        }
    }
    // Mended: the previous level is no longer fought in place of a missing one.
    engine::Log::Error("No level " + std::to_string(LevelManager::currentFightLevel) + " in " +
                       std::string(battleassets::kEasyLevels));
    // currentLevelModel still holds the previous level here; this flag is what makes
    // LevelIsPlayable refuse it.
    hasLevelModel = false;
    return false;
}

bool EnemyTeamManager::LevelIsPlayable() const {
    if (LevelManager::currentFightLevel == 0) {
        engine::Log::Warning("No battle to start: no level was chosen");
        return false;
    }
    // The id is compared again because currentFightLevel may have changed since InitView filled
    // the model; without this the battle would run the level chosen before.
    if (!hasLevelModel || currentLevelModel.levelID != LevelManager::currentFightLevel) {
        engine::Log::Error("Battle refused: no level " + std::to_string(LevelManager::currentFightLevel));
        return false;
    }
    const std::string level = std::to_string(currentLevelModel.levelID);
    if (currentLevelModel.roundList.empty()) {
        engine::Log::Error("Battle refused: level " + level + " has no rounds");
        return false;
    }
    for (size_t i = 0; i < currentLevelModel.roundList.size(); ++i) {
        if (currentLevelModel.roundList[i].enemyList.empty()) {
            // The message counts rounds from 1, while the round indices and map keys count from 0:
            // an empty roundList[0] is logged as round 1.
            engine::Log::Error("Battle refused: level " + level + " round " + std::to_string(i + 1) + " has no enemy");
            return false;
        }
    }
    return true;
}

bool EnemyTeamManager::StartGame() {
    ++startGameCalls;
    if (Main::isFighting)
        return true;
    if (!LevelIsPlayable())
        return false;
    MyGameManager *game = Main::GetGameManager();
    // Whatever the last battle left running or paused ends here.
    if (game) {
        game->EndBattleSequences();
        game->ClearPause();
    }
    // The old countdown ended with the battle sequences above, so its handle is forgotten before
    // this battle stores one of its own.
    _showNextRoundEnemyCor = {};
    MyGameManager::ResetBattleDrops();
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->ResetBattleReferences();
    // The flag and the zeroed index must both be in place before ShowNextRoundEnemy below, which
    // returns without spawning when no battle runs or currentRound has reached roundCount.
    Main::isFighting = true;
    currentRound = 0;
    CreateSelectEffect();
    // Destroys the round managers of the last battle, so a pointer obtained from RoundManager must
    // not be kept across battle starts.
    enemyRoundManagerMap.clear();
    ShowNextRoundEnemy();
    if (TalentManager *talents = Main::GetTalentManager()) {
        for (TalentType t : {TalentType::ControlFlyTalent, TalentType::ControlShieldTalent, TalentType::SelfCureTalent,
                             TalentType::CDCoolDownTalent})
            talents->Deal(t, TalentModel{});
    }
    return true;
}

// Each successful call starts one round and moves the index on. With three rounds, the calls start
// rounds 0, 1 and 2 and leave currentRound at 3; a fourth call stops at 3 >= 3.
void EnemyTeamManager::ShowNextRoundEnemy() {
    if (!Main::isFighting || currentRound >= roundCount())
        return;
    int round = currentRound;
    auto manager = std::make_unique<EnemyRoundManager>();
    EnemyRoundManager *raw = manager.get();
    // Stored before Init runs, so that an enemy arriving while Init is still spawning finds its
    // manager through RoundManager(round).
    enemyRoundManagerMap[round] = std::move(manager);
    // A missing marker does not stop the round: the top falls back to the default vector and the
    // lower bound to 0.
    engine::Vector3 topPos = _top.Get() ? _top.Get()->position() : engine::Vector3();
    float downY = _down.Get() ? _down.Get()->position().y : 0.0f;
    raw->Init(currentLevelModel.roundList[static_cast<size_t>(round)], round, roundCount(), topPos.x, topPos.y, downY);
    // Advanced after Init, so during Init currentRound still names the round being started; from
    // here on it names the next one.
    ++currentRound;
}

// Static, taking the generation by value, and fetching the managers anew after each wait, because
// a battle or a manager may be gone by the time the sequence resumes.
engine::Sequence EnemyTeamManager::ShowNextRoundCor(uint64_t generation) {
    // Mended: paused time does not count towards the 4 s (not only a pause still held at their end).
    float elapsed = 0.0f;
    // Adds up the frame times that were not paused. With frames of 0.5 s the wait takes 8 frames;
    // three paused frames among them make it 11.
    while (elapsed < kNextRoundDelay) {
        co_await engine::NextFrame();
        // Checked right after resuming and before a manager is touched, so a countdown from an
        // earlier battle cannot start a round in the present one.
        if (!MyGameManager::IsCurrentBattle(generation))
            co_return;
        MyGameManager *game = Main::GetGameManager();
        if (!game || !game->isPause())
            elapsed += engine::Engine::Current().time().deltaTime();
    }
    if (EnemyTeamManager *team = Main::GetEnemyTeamManager())
        team->ShowNextRoundEnemy();
}

// Round numbers count from 0 and currentRound is the next index. When round 1 is cleared with
// currentRound at 2, 2 < 2 is false and the countdown starts; if the button has already started
// round 2, currentRound is 3 and the request is dropped.
void EnemyTeamManager::Spawn(int roundNumber) {
    // Mended: nothing of a battle that has ended starts a round.
    if (!Main::isFighting || roundNumber + 1 < currentRound)
        return;
    // Replaces a countdown still waiting, so two requests cannot start two rounds.
    _showNextRoundEnemyCor.Stop();
    if (MyGameManager *game = Main::GetGameManager())
        _showNextRoundEnemyCor = game->StartBattleSequence(ShowNextRoundCor(MyGameManager::battleGeneration));
}

void EnemyTeamManager::SpawnNextRound() {
    MyGameManager *game = Main::GetGameManager();
    if (!Main::isFighting || (game && game->isPause()))
        return;
    // A countdown left running would start one more round shortly after the one the button brings.
    _showNextRoundEnemyCor.Stop();
    ShowNextRoundEnemy();
}

void EnemyTeamManager::RouteEnemy(CharacterEntity *enemy, int round) {
    if (!enemy)
        return;
    // Outside a level (no battle chosen yet) the enemy is only listed.
    if (roundCount() > 0 && (round < 0 || round >= roundCount())) {
        engine::Log::Error("Error AddEnemy currentRound : " + std::to_string(currentRound) +
                           "   currentLevelModel.roundList.Count : " + std::to_string(roundCount()));
        return;
    }
    // A round inside the level that has not started has no manager; its enemy skips the round's
    // bookkeeping but is still listed below.
    if (EnemyRoundManager *manager = RoundManager(round))
        manager->AddEnemy(enemy);
    // This guard covers enemyList alone. An enemy routed twice is also passed twice to the round
    // manager above.
    if (!Contains(enemyList, enemy))
        enemyList.emplace_back(enemy);
}

bool EnemyTeamManager::RoundInLevel(int round, const char *operation) const {
    if (roundCount() == 0)
        return false;
    if (round < 0 || round >= roundCount()) {
        engine::Log::Error(std::string("Error ") + operation + " currentRound : " + std::to_string(currentRound) +
                           "   currentLevelModel.roundList.Count : " + std::to_string(roundCount()));
        return false;
    }
    return true;
}

void EnemyTeamManager::RouteStartRemove(CharacterEntity *enemy, int round) {
    if (!RoundInLevel(round, "RemoveEnemy"))
        return;
    // The second argument is the index of the next round: while round 2 is the latest started, the
    // manager receives 3.
    if (EnemyRoundManager *manager = RoundManager(round))
        manager->OnEnemyStartRemove(enemy, currentRound);
}

void EnemyTeamManager::RouteRemove(CharacterEntity *enemy, int round) {
    if (RoundInLevel(round, "RemoveEnemy"))
        if (EnemyRoundManager *manager = RoundManager(round))
            manager->RemoveEnemy(enemy, currentRound);
    // Outside the round check on purpose of order: an enemy with an unknown round still leaves the
    // list, and handles whose objects are gone are swept out with it.
    std::erase_if(enemyList, [&](const auto &h) { return h.Get() == enemy || !h.Get(); });
}

// Clearing an enemy can lead back to RemoveEnemy and shrink enemyList, so the loop walks a copy
// and resolves each handle at its turn.
void EnemyTeamManager::EndBattleWon() {
    StopAI();
    // Mended: leftovers of earlier rounds no longer fight on after the win.
    for (const auto &handle : std::vector(enemyList))
        if (CharacterEntity *enemy = handle.Get())
            if (!enemy->characterInfo.isDead)
                enemy->Clear();
}

void EnemyTeamManager::CreateSelectEffect() {
    if (BaseStageEntity *old = selectEffect.Get())
        old->Clear();
    // Emptied before the manager check, so selectEffect does not point at the cleared marker when
    // no new one can be made.
    selectEffect = {};
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return;
    EntityModel model;
    model.path = std::string(battleassets::kSelectMarker);
    model.position = engine::Vector3(100, 100, 100);
    selectEffect = entities->OnSpawn<BaseStageEntity>(std::move(model));
}

// The map keeps ownership; the returned pointer is good until StartGame clears the map.
EnemyRoundManager *EnemyTeamManager::RoundManager(int round) const {
    auto it = enemyRoundManagerMap.find(round);
    return it == enemyRoundManagerMap.end() ? nullptr : it->second.get();
}

bool EnemyTeamManager::IsCallEntity(CharacterEntity *enemy, const char *operation) const {
    if (!dynamic_cast<CallEntity *>(enemy))
        return false;
    engine::GameObject *body = enemy->body();
    engine::Log::Error(std::string(operation) + " enemy is call entity : " +
                       (body ? body->name() : enemy->gameObject()->name()) + "  id : " + std::to_string(enemy->id()));
    return true;
}

bool EnemyTeamManager::AddEnemy(CharacterEntity *enemy) {
    // The cast yields null for a null pointer as well as for another kind of character, so one
    // test refuses both.
    auto *kind = dynamic_cast<EnemyEntity *>(enemy);
    if (!kind) {
        engine::Log::Error("AddEnemy needs an enemy: " + (enemy ? enemy->gameObject()->name() : std::string("none")));
        return false;
    }
    // Tested before routing, so a dead enemy enters neither its round nor enemyList.
    if (kind->characterInfo.isDead) {
        engine::Log::Info("AddEnemy skips cleared enemy " + std::to_string(kind->type) +
                          "  id : " + std::to_string(kind->id()));
        return false;
    }
    RouteEnemy(enemy, kind->round);
    return true;
}

void EnemyTeamManager::StartRemoveEnemy(CharacterEntity *enemy) {
    if (!enemy || IsCallEntity(enemy, "StartRemoveEnemy"))
        return;
    // Counts every character that is not null or a summon, even one that is no EnemyEntity and so
    // has no round to tell.
    ++startRemoveCount;
    if (auto *kind = dynamic_cast<EnemyEntity *>(enemy))
        RouteStartRemove(enemy, kind->round);
}

void EnemyTeamManager::RemoveEnemy(CharacterEntity *enemy) {
    if (!enemy || IsCallEntity(enemy, "RemoveEnemy"))
        return;
    auto *kind = dynamic_cast<EnemyEntity *>(enemy);
    // The -1 fails the range check in RouteRemove, so no round is told, yet the character is still
    // erased from enemyList.
    RouteRemove(enemy, kind ? kind->round : -1);
}

void EnemyTeamManager::StopAI() {
    // A copy, so the walk stays valid if stopping an AI changes enemyList.
    std::vector<engine::Handle<CharacterEntity>> enemies = enemyList;
    for (const auto &handle : enemies)
        if (CharacterEntity *enemy = handle.Get(); enemy && enemy->aiController)
            enemy->aiController->StopAI();
}

CharacterEntity *EnemyTeamManager::SpawnEnemy(const EnemyModel &model, const engine::Vector3 &position, int round) {
    // A set spawner replaces everything below, including the config lookup and the dead check on
    // the result.
    if (enemySpawner)
        return enemySpawner(model, position, round);
    const EnemyLevelPropertyConfig *row = EnemyLevelPropertyConfig::GetConfig(model.enemyType);
    EntityManager *entities = Main::GetEntityManager();
    if (!row || !entities)
        return nullptr;
    EntityModel spawn;
    spawn.id = entities->CreateID();
    spawn.path = row->path;
    spawn.position = position;
    spawn.delayTime = model.birthTime;
    EnemyEntity::KindFields fields;
    fields.type = model.enemyType;
    fields.jingshi = model.jingshi;
    // The round travels with the enemy from here; AddEnemy, StartRemoveEnemy and RemoveEnemy read
    // it back to find the manager.
    fields.round = round;
    EnemyEntity *enemy = EnemyEntity::Spawn(std::move(spawn), fields);
    // An enemy can clear itself during its spawn, so a dead one is reported as null and the caller
    // does not go on with it.
    return enemy && !enemy->characterInfo.isDead ? enemy : nullptr;
}
