#include "battle/manager/SelfTeamManager.h"

#include <algorithm>

#include "battle/entity/CharacterEntity.h"

void SelfTeamManager::AddItem(CharacterEntity *entity) {
    if (!entity)
        return;
    engine::Handle<CharacterEntity> handle(entity);
    if (std::find(teamList.begin(), teamList.end(), handle) == teamList.end())
        teamList.push_back(handle);
}

void SelfTeamManager::RemoveItem(CharacterEntity *entity) {
    engine::Handle<CharacterEntity> handle(entity);
    teamList.erase(std::remove(teamList.begin(), teamList.end(), handle), teamList.end());
}

void SelfTeamManager::Clear() {
    teamList.clear();
    frontList.clear();
    backList.clear();
    target = {};
    shuijingEntity = {};
}
