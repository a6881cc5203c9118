/*
 * Binds an event to its shared record and caster, and finds its skill through the container, null
 * until that is set.
 */
#include "battle/skill/events/BaseSAEvent.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/SkillEventContainer.h"
#include "data/BaseSkillEventModel.h"

void BaseSAEvent::OnInit(std::shared_ptr<const BaseSkillEventModel> eventModel, CharacterEntity *entity) {
    model = std::move(eventModel);
    _entity = entity;
}

SkillObject *BaseSAEvent::skill() const {
    return container ? container->skillObject : nullptr;
}
