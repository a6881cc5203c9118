/*
 * Creates the hero of a career and swaps it for another during battle. OnEnable creates the first
 * one; TurnTo picks the career and starts one of two sequences, SwapCor for a hero that still
 * exists and CreateCor for a new one. Both play the effect, lock the hero in play, wait, and then
 * take it off the field. currentGuardIndex links the steps: TurnTo sets it and CreatePlayer reads
 * it later, after the waits.
 */
#include "battle/manager/SlotPlayerEntity.h"

#include <algorithm>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "app/payloadTypes.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/entity/kindSupport.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/battleAssets.h"
#include "data/CharacterInfoConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

CharacterEntity *Hero() {
    EntityManager *entities = Main::GetEntityManager();
    return entities ? entities->playerEntity.Get() : nullptr;
}

} // namespace

void SlotPlayerEntity::OnEnable() {
    if (engine::GameObject *original = originalObject.Get())
        original->SetActive(true);
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->slotPlayerEntity = this;
    // Must come before CreatePlayer, which does nothing while the index is still -1.
    currentGuardIndex = 0;
    CreatePlayer();
}

void SlotPlayerEntity::ShowSwitchPanel() {
    CharacterEntity *hero = Hero();
    if (!hero || hero->fightData.hp <= 0)
        return;
    // Unused places stay 0: a slot with the single career 4 sends 4, 0, 0.
    int careers[3] = {0, 0, 0};
    if (!playerTypeList.empty() && playerTypeList.size() <= 3)
        for (size_t i = 0; i < playerTypeList.size(); ++i)
            careers[i] = playerTypeList[i];
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::OpenSwitchZhujueViewAction,
                              NotificationArgs{BoxObject(this), careers[0], careers[1], careers[2], currentGuardIndex});
}

void SlotPlayerEntity::RevivePlayer() {
    if (CharacterEntity *hero = Hero())
        hero->Revive();
}

// loadedGuardList is static and so shared by all slots; it is emptied here so that the next battle
// does not start with this one's careers.
void SlotPlayerEntity::Clear() {
    playerEntityList.clear();
    loadedGuardList.clear();
}

bool SlotPlayerEntity::HoldsHero(int type) const {
    auto it = playerEntityList.find(type);
    // An entry alone is not enough: its handle goes empty once the hero is destroyed.
    return it != playerEntityList.end() && it->second.Get();
}

// Chooses the way to switch and returns at once; the hero in play changes only later, when the
// started sequence gets there. The result therefore tells which way was chosen, not that the
// switch is done.
SlotTurn SlotPlayerEntity::TurnTo(int type) {
    auto it = std::find(playerTypeList.begin(), playerTypeList.end(), type);
    if (it == playerTypeList.end())
        return SlotTurn::NotOffered;
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->ClearLineRenderer();
    // The position in the career list: with careers 2, 5, 7, a turn to 5 gives index 1.
    currentGuardIndex = static_cast<int>(it - playerTypeList.begin());
    auto known = playerEntityList.find(type);
    if (known != playerEntityList.end() && known->second.Get()) {
        StartSequence(SwapCor(type));
        return SlotTurn::SwitchedBack;
    }
    StartSequence(CreateCor());
    if (engine::GameObject *original = originalObject.Get())
        original->SetActive(false);
    return SlotTurn::NewGuard;
}

engine::Sequence SlotPlayerEntity::SwapCor(int type) {
    CreateSwitchCareerEffect();
    // Kept as a handle across the waits, so the hero unlocked afterwards is the one locked here,
    // even if playerEntity has changed or the hero has died meanwhile.
    engine::Handle<CharacterEntity> outgoing = Main::GetEntityManager()->playerEntity;
    if (CharacterEntity *hero = outgoing.Get()) {
        hero->characterInfo.islock = true;
        // For the length of the delay the leaving hero also cannot be attacked; CreateCor sets
        // only the lock.
        hero->characterInfo.canBeAttack = false;
    }
    co_await engine::WaitSeconds(_delayTime);
    if (CharacterEntity *hero = outgoing.Get()) {
        hero->characterInfo.islock = false;
        hero->characterInfo.canBeAttack = true;
    }
    // A stopped hero holds up the switch, frame by frame. The handle is resolved anew each time,
    // so the loop also ends when the hero is destroyed.
    while (CharacterEntity *hero = outgoing.Get()) {
        if (!hero->isStop())
            break;
        co_await engine::NextFrame{};
    }
    // The slot's own place is the fallback when the leaving hero no longer exists; otherwise the
    // new hero appears where the old one stood.
    engine::Vector3 position = transform()->position();
    if (CharacterEntity *hero = outgoing.Get()) {
        // A running skill is ended while its hero is still on the field, before the despawn.
        if (hero->state == StateType::SkillState)
            hero->StopCurrentSkill();
        position = hero->GetPosition();
        hero->OnDeSpawn();
    }
    CharacterEntity *incoming = playerEntityList[type].Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!incoming || !entities)
        co_return;
    // Set before OnSpawn(), so code that runs during the spawn and asks for the current hero gets
    // the incoming one.
    entities->playerEntity = incoming;
    incoming->OnSpawn();
    // Placed after the spawn, so this position is the one that stays.
    if (engine::GameObject *body = incoming->body())
        body->transform()->SetPosition(position);
}

// Has the same course as SwapCor up to the despawn, but leaves the new hero's place to
// CreatePlayer.
engine::Sequence SlotPlayerEntity::CreateCor() {
    CreateSwitchCareerEffect();
    engine::Handle<CharacterEntity> outgoing = Main::GetEntityManager()->playerEntity;
    if (CharacterEntity *hero = outgoing.Get())
        hero->characterInfo.islock = true;
    co_await engine::WaitSeconds(_delayTime);
    if (CharacterEntity *hero = outgoing.Get())
        hero->characterInfo.islock = false;
    while (CharacterEntity *hero = outgoing.Get()) {
        if (!hero->isStop())
            break;
        co_await engine::NextFrame{};
    }
    if (CharacterEntity *hero = outgoing.Get()) {
        if (hero->state == StateType::SkillState)
            hero->StopCurrentSkill();
        hero->OnDeSpawn();
    }
    CreatePlayer();
}

// Spawns the hero of the career at currentGuardIndex and makes it the current one. It quietly does
// nothing for an index outside the list (also an empty list), for a career without a config row or
// path, and for one already in playerEntityList, so a slot creates each career's hero once.
void SlotPlayerEntity::CreatePlayer() {
    if (currentGuardIndex < 0 || currentGuardIndex >= static_cast<int>(playerTypeList.size()))
        return;
    const int t = playerTypeList[static_cast<size_t>(currentGuardIndex)];
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(t);
    EntityManager *entities = Main::GetEntityManager();
    if (!row || row->path.empty() || !entities || playerEntityList.count(t))
        return;
    EntityModel model;
    model.id = entities->CreateID();
    CharacterEntity *current = entities->playerEntity.Get();
    // playerEntity is still the previous hero here, because it is replaced only after the spawn;
    // its place is used if it exists, else the slot's.
    model.position = current ? current->GetPosition() : transform()->position();
    model.scale = engine::Vector3::One();
    model.path = row->path;
    const int type = row->type;
    PlayerEntity *hero = entities->OnSpawn<PlayerEntity>(std::move(model), [type](PlayerEntity &p) { p.type = type; });
    if (!hero)
        return;
    entities->playerEntity = hero;
    playerEntityList[t] = engine::Handle<CharacterEntity>(hero);
    // The list outlives the slot, so the career may already be in it; it is entered once.
    if (std::find(loadedGuardList.begin(), loadedGuardList.end(), t) == loadedGuardList.end())
        loadedGuardList.push_back(t);
}

void SlotPlayerEntity::CreateSwitchCareerEffect() {
    CharacterEntity *hero = Hero();
    kinds::PlayEffectAt(std::string(battleassets::kSwitchCareerEffect), 10.0f,
                        hero ? hero->GetPosition() : transform()->position());
}
