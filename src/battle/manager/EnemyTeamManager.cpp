#include "battle/manager/EnemyTeamManager.h"

#include <algorithm>
#include <string>

#include "battle/ai/AIController.h"
#include "battle/entity/CallEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void EnemyTeamManager::OnInit(engine::Transform *top, engine::Transform *down) {
    _top = top;
    _down = down;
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
    auto *kind = dynamic_cast<EnemyEntity *>(enemy);
    if (!kind) {
        engine::Log::Error("AddEnemy needs an enemy: " + (enemy ? enemy->gameObject()->name() : std::string("none")));
        return false;
    }
    if (kind->characterInfo.isDead) {
        engine::Log::Info("AddEnemy skips cleared enemy " + std::to_string(kind->type) +
                          "  id : " + std::to_string(kind->id()));
        return false;
    }
    engine::Handle<CharacterEntity> handle(enemy);
    if (std::find(enemyList.begin(), enemyList.end(), handle) == enemyList.end())
        enemyList.push_back(handle);
    return true;
}

void EnemyTeamManager::StartRemoveEnemy(CharacterEntity *enemy) {
    if (!enemy || IsCallEntity(enemy, "StartRemoveEnemy"))
        return;
    ++startRemoveCount;
}

void EnemyTeamManager::RemoveEnemy(CharacterEntity *enemy) {
    if (!enemy || IsCallEntity(enemy, "RemoveEnemy"))
        return;
    engine::Handle<CharacterEntity> handle(enemy);
    enemyList.erase(std::remove(enemyList.begin(), enemyList.end(), handle), enemyList.end());
}

void EnemyTeamManager::StopAI() {
    std::vector<engine::Handle<CharacterEntity>> enemies = enemyList;
    for (const auto &handle : enemies)
        if (CharacterEntity *enemy = handle.Get(); enemy && enemy->aiController)
            enemy->aiController->StopAI();
}
