/*
 * Begins the StopOthers spotlight on the caster; StartOthersAnimationEvent ends the same kind.
 */
#include "battle/skill/events/StopOthersAnimationEvent.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/Spotlight.h"

void StopOthersAnimationEvent::OnEventStart() {
    if (CharacterEntity *caster = _entity.Get())
        Spotlight::Begin(*caster, Spotlight::Kind::StopOthers);
}
