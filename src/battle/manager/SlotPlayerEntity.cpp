#include "battle/manager/SlotPlayerEntity.h"

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "app/payloadTypes.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/core/GameObject.h"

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
    currentGuardIndex = 0;
    CreatePlayer();
}

void SlotPlayerEntity::ShowSwitchPanel() {
    CharacterEntity *hero = Hero();
    if (!hero || hero->fightData.hp <= 0)
        return;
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

void SlotPlayerEntity::Clear() {
    playerEntityList.clear();
    loadedGuardList.clear();
}

void SlotPlayerEntity::TurnTo(int type) {
    (void)type;
}

void SlotPlayerEntity::CreatePlayer() {}

void SlotPlayerEntity::CreateSwitchCareerEffect() {}
