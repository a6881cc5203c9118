/*
 * Finishes the skill object first, then notifies a Player caster; either step runs even when the
 * other's object is missing.
 */
#include "battle/skill/events/SkillFinishEvent.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/SkillObject.h"

void SkillFinishEvent::OnEventStart() {
    if (SkillObject *skillObject = skill())
        skillObject->FinishSkill();
    if (CharacterEntity *caster = _entity.Get(); caster && caster->entityType == EntityType::Player)
        caster->NormalSkillFinishEvent();
}
