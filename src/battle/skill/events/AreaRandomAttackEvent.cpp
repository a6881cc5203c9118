/*
 * Spawns one AreaRandomAttackEntity per firing, at the caster's position of that moment, and hands
 * it the shared record and its owner. The event keeps nothing itself, and without a caster or
 * entity manager it does nothing.
 */
#include "battle/skill/events/AreaRandomAttackEvent.h"

#include "app/Main.h"
#include "battle/entity/AraEntityModel.h"
#include "battle/entity/AreaRandomAttackEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "data/AreaRandomAttackSkillEventModel.h"

void AreaRandomAttackEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities)
        return;
    AraEntityModel spawn;
    spawn.id = entities->CreateID();
    spawn.attackSkillEventModel = Record<AreaRandomAttackSkillEventModel>();
    spawn.owner = caster;
    spawn.position = caster->GetPosition();
    entities->OnSpawn<AreaRandomAttackEntity>(std::move(spawn));
}
