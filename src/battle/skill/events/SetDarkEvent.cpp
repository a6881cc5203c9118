/*
 * Begins the Dark spotlight on the caster, provided the caster still exists.
 */
#include "battle/skill/events/SetDarkEvent.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/Spotlight.h"

void SetDarkEvent::OnEventStart() {
    if (CharacterEntity *caster = _entity.Get())
        Spotlight::Begin(*caster, Spotlight::Kind::Dark);
}
