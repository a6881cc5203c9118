/*
 * Turns a fired slot into one AttackEntity: the spawn model gets a fresh id, the shared record,
 * the caster as owner and a transform to attach to. Without a caster or an entity manager nothing
 * is spawned.
 */
#include "battle/skill/events/AttackEvent.h"

#include "app/Main.h"
#include "battle/entity/AttackEntity.h"
#include "battle/entity/AttackEntityModel.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "data/AttackSkillEventModel.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void AttackEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities)
        return;
    AttackEntityModel spawn;
    spawn.id = entities->CreateID();
    spawn.attackSkillEventModel = Record<AttackSkillEventModel>();
    spawn.owner = caster;
    // A body without that socket (logged) carries the hit on the body itself.
    if (engine::GameObject *socket = caster->GetSocket(SocketID::BosomSocket))
        spawn.attachingObject = socket->transform();
    else if (engine::GameObject *body = caster->body())
        spawn.attachingObject = body->transform();
    // Read once at the firing; with neither socket nor body, attachingObject keeps its default.
    spawn.position = caster->GetPosition();
    entities->OnSpawn<AttackEntity>(std::move(spawn));
}
