/*
 * Fills a spawn model from the event's record and hands it to the entity manager, which creates
 * the laser.
 */
#include "battle/skill/events/LaserEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/LaserEntity.h"
#include "battle/entity/LaserEntityModel.h"
#include "battle/manager/EntityManager.h"
#include "data/LaserSkillEventModel.h"

void LaserEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities)
        return;
    std::shared_ptr<const LaserSkillEventModel> record = Record<LaserSkillEventModel>();
    LaserEntityModel spawn;
    spawn.id = entities->CreateID();
    // A socket the body lacks is logged and the beam starts at the body.
    spawn.position = caster->GetSocketPosition(record->socketId);
    spawn.path = record->laserName;
    // The model takes the whole record as well as the name, along with the caster as owner, so the
    // laser has its settings at spawn.
    spawn.laserSkillEventModel = record;
    spawn.owner = caster;
    entities->OnSpawn<LaserEntity>(std::move(spawn));
}
