/*
 * Chooses who gets shot at and spawns one missile for each. A living selection of the player takes
 * priority for a caster that is not an enemy; otherwise the record's victim rule decides, using
 * the caster's field of view as radius. CreateMissile builds the spawn model for a single target,
 * so the choice of victims stays in OnEventStart.
 */
#include "battle/skill/events/MissileEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/MissileEntity.h"
#include "battle/entity/MissileEntityModel.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/MissileSkillEventModel.h"

void MissileEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities)
        return;
    if (!caster->isEnemy)
        if (SelfTeamManager *team = Main::GetSelfTeamManager())
            if (CharacterEntity *selected = team->target.Get(); selected && selected->fightData.hp > 0) {
                CreateMissile(*caster, selected);
                return;
            }
    const HitAmountsInfo &victims = Record<MissileSkillEventModel>()->hitAmountInfo;
    const float radius = caster->fieldOfView;
    switch (victims.attackAmountsType) {
    case AttackAmountsType::all:
        for (CharacterEntity *target : entities->GetTargets(caster, radius, false))
            CreateMissile(*caster, target);
        break;
    case AttackAmountsType::random:
        for (CharacterEntity *target : entities->GetRandomTargets(caster, radius, victims.numbers))
            if (target->CanBeAttack())
                CreateMissile(*caster, target);
        break;
    case AttackAmountsType::nearest:
        // An empty optional means no missile.
        if (auto targets = entities->GetNearestTargets(caster, radius, victims.numbers, false))
            for (CharacterEntity *target : *targets)
                CreateMissile(*caster, target);
        break;
    case AttackAmountsType::farest:
        // Kept: the farthest-targets rule fires no missile, as designed.
        break;
    case AttackAmountsType::target:
        // Uses the target the caster already holds, without a search or a radius.
        if (CharacterEntity *target = caster->target.Get())
            CreateMissile(*caster, target);
        break;
    }
}

void MissileEvent::CreateMissile(CharacterEntity &caster, CharacterEntity *target) {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return;
    std::shared_ptr<const MissileSkillEventModel> record = Record<MissileSkillEventModel>();
    MissileEntityModel spawn;
    // Each missile gets its own id, so several can come from one cast.
    spawn.id = entities->CreateID();
    // A socket the body lacks is logged and the missile starts at the body.
    spawn.position = caster.GetSocketPosition(record->socketID);
    spawn.path = record->missileName;
    // The missile shares the record and so reads the same settings as this event.
    spawn.missileSkillEventModel = record;
    spawn.target = target;
    spawn.owner = &caster;
    entities->OnSpawn<MissileEntity>(std::move(spawn));
}
