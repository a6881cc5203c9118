/*
 * Raises skillCanConcel on the caster; a missing caster is skipped.
 */
#include "battle/skill/events/SkillBarFinishEvent.h"

#include "battle/entity/CharacterEntity.h"

void SpecialSkillFinishEvent::OnEventStart() {
    if (CharacterEntity *caster = _entity.Get())
        caster->characterInfo.skillCanConcel = true;
}
