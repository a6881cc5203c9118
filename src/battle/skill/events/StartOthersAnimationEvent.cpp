/*
 * Ends the StopOthers spotlight that StopOthersAnimationEvent began, if the caster still exists.
 */
#include "battle/skill/events/StartOthersAnimationEvent.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/Spotlight.h"

void StartOthersAnimationEvent::OnEventStart() {
    if (CharacterEntity *caster = _entity.Get())
        Spotlight::End(*caster, Spotlight::Kind::StopOthers);
}
