/*
 * Replaces the caster's skill lists through its skill controller and passes on how long the change
 * lasts. An empty list leaves that kind as it is; the duration is set even when both are empty.
 */
#include "battle/skill/events/ChangeSkillEvent.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/SkillController.h"
#include "data/ChangeSkillEventModel.h"

void ChangeSkillEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster || !caster->skillController || !model)
        return;
    auto record = Record<ChangeSkillEventModel>();
    if (!record->normalSkillIDList.empty())
        caster->skillController->ChangeNormalSkill(record->normalSkillIDList);
    if (!record->skillIDList.empty())
        caster->skillController->ChangeSkill(record->skillIDList);
    caster->skillController->SetChangeSkillDuration(record->duration);
}
