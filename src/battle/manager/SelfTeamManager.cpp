/*
 * Keeps the own team's lists as handles and offers the operations that run over them. Adding and
 * removing go through two shared templates, so the team, front and back lists follow the same
 * rules and keep their order of arrival. The lists do not own the entities: a handle may have gone
 * empty, so it is resolved with Get() and checked before use.
 */
#include "battle/manager/SelfTeamManager.h"

#include <algorithm>

#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SlotPlayerEntity.h"

namespace {

// Ignores null and searches the list before appending: adding A, B and A again leaves A, B.
template <class T> void AddOnce(std::vector<engine::Handle<T>> &list, T *entity) {
    if (!entity)
        return;
    engine::Handle<T> handle(entity);
    if (std::find(list.begin(), list.end(), handle) == list.end())
        list.push_back(handle);
}

template <class T> void RemoveFrom(std::vector<engine::Handle<T>> &list, T *entity) {
    engine::Handle<T> handle(entity);
    list.erase(std::remove(list.begin(), list.end(), handle), list.end());
}

} // namespace

void SelfTeamManager::AddItem(CharacterEntity *entity) {
    AddOnce(teamList, entity);
}

void SelfTeamManager::RemoveItem(CharacterEntity *entity) {
    RemoveFrom(teamList, entity);
}

void SelfTeamManager::AddFront(CharacterEntity *entity) {
    AddOnce(frontList, entity);
}

void SelfTeamManager::RemoveFront(CharacterEntity *entity) {
    RemoveFrom(frontList, entity);
}

void SelfTeamManager::AddBack(CharacterEntity *entity) {
    AddOnce(backList, entity);
}

void SelfTeamManager::RemoveBack(CharacterEntity *entity) {
    RemoveFrom(backList, entity);
}

void SelfTeamManager::AddSlot(SlotEntity *slot) {
    AddOnce(slotList, slot);
}

void SelfTeamManager::Clear() {
    teamList.clear();
    frontList.clear();
    backList.clear();
    target = {};
    shuijingEntity = {};
    // The slot has to forget its heroes before the handle to it is dropped on the next line, since
    // that handle is the way to reach it here.
    if (SlotPlayerEntity *slot = slotPlayerEntity.Get())
        slot->Clear();
    slotPlayerEntity = {};
    slotList.clear();
    input.Reset();
}

void SelfTeamManager::RevivePlayer() {
    // The hero is fetched from the entity manager because teamList does not hold it.
    EntityManager *entities = Main::GetEntityManager();
    if (CharacterEntity *hero = entities ? entities->playerEntity.Get() : nullptr)
        hero->Revive();
}

void SelfTeamManager::StopAI() {
    // Over a snapshot: stopping a tree may run code that changes the team.
    std::vector<engine::Handle<CharacterEntity>> members = teamList;
    // Each handle is resolved only when its turn comes, so a member destroyed by an earlier stop
    // is skipped.
    for (const auto &handle : members)
        if (CharacterEntity *member = handle.Get(); member && member->aiController)
            member->aiController->StopAI();
}

void SelfTeamManager::ClearSelectEntity(CharacterEntity *enemy) {
    if (!enemy || target.Get() != enemy)
        return;
    // The selection is emptied before Dark() runs, so code called from there already sees no
    // target.
    target = {};
    if (auto *selected = dynamic_cast<EnemyEntity *>(enemy))
        selected->Dark();
}
