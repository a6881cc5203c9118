/*
 * Opens movement for the caster during the skill and stores the record's speed as its
 * skillMoveSpeed.
 */
#include "battle/skill/events/StartMoveEvent.h"

#include "battle/entity/CharacterEntity.h"
#include "data/StartMoveSkillEventModel.h"

void StartMoveEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster || !model)
        return;
    caster->canMoveInSkill = true;
    caster->skillMoveSpeed = Record<StartMoveSkillEventModel>()->speed;
}
