/*
 * Sets the caster's animation speed from the record and starts a sequence on the caster that later
 * puts the earlier speed back.
 */
#include "battle/skill/events/SlowAnimationEvent.h"

#include "battle/animation/StateController.h"
#include "battle/entity/CharacterEntity.h"
#include "data/SlowAnimationSkillEventModel.h"

void SlowAnimationEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster || !caster->stateController || !model)
        return;
    auto record = Record<SlowAnimationSkillEventModel>();
    // Must be read before SetSpeed overwrites it. The sequence gets its own copy, so a later
    // firing that changes this member does not alter a pending restore.
    speed = caster->stateController->GetSpeed();
    caster->stateController->SetSpeed(record->speed);
    caster->StartSequence(RecoverSpeed(caster, speed, record->duration));
}

engine::Sequence SlowAnimationEvent::RecoverSpeed(engine::Handle<CharacterEntity> caster, float savedSpeed,
                                                  float duration) {
    co_await engine::WaitSeconds(duration);
    while (CharacterEntity *c = caster.Get()) {
        if (!c->isStop())
            break;
        co_await engine::NextFrame{};
    }
    if (CharacterEntity *c = caster.Get(); c && c->stateController)
        c->stateController->SetSpeed(savedSpeed);
}
