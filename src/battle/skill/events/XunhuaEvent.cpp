/*
 * Replaces the caster's target with a XunhuaEntity at the same position, built from the path in
 * the target kind's enemy row.
 */
#include "battle/skill/events/XunhuaEvent.h"

#include <string>

#include "app/Main.h"
#include "battle/entity/CallEntityModel.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/XunhuaEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/skill/SkillObject.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/XunhuaSkillEventModel.h"

void XunhuaEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    // Set before the target is checked, so the caster may move even when nothing is tamed.
    caster->canMoveInSkill = true;
    CharacterEntity *tamed = caster->target.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!tamed || !entities)
        return;
    SkillObject *owner = skill();
    const EnemyLevelPropertyConfig *row = EnemyEntity::RowFor(
        tamed->type, "taming of skill " + std::to_string(owner ? owner->skillId() : 0) + ", the target stays");
    // The row is checked before Clear, so a failed lookup leaves the target untouched.
    if (!row)
        return;
    auto spawn = std::make_shared<CallEntityModel>();
    spawn->id = entities->CreateID();
    spawn->path = row->path;
    // The position has to be read before the target is cleared.
    spawn->position = tamed->GetPosition();
    tamed->Clear();
    float duration = Record<XunhuaSkillEventModel>()->duration;
    entities->OnSpawn<XunhuaEntity>(std::shared_ptr<EntityModel>(spawn),
                                    [duration](XunhuaEntity &x) { x.duration = duration; });
}
