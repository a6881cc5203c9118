/*
 * Ends the Dark spotlight on the caster, provided the caster still exists.
 */
#include "battle/skill/events/SetBrightEvent.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/Spotlight.h"

void SetBrightEvent::OnEventStart() {
    if (CharacterEntity *caster = _entity.Get())
        Spotlight::End(*caster, Spotlight::Kind::Dark);
}
