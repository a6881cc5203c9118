/*
 * Clears canMoveInSkill on a caster that still exists at event start.
 */
#include "battle/skill/events/EndMoveEvent.h"

#include "battle/entity/CharacterEntity.h"

void EndMoveEvent::OnEventStart() {
    if (CharacterEntity *caster = _entity.Get())
        caster->canMoveInSkill = false;
}
