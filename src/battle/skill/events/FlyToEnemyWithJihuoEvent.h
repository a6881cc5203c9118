#pragma once

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"

// Hides the caster for the record's time (AI off, updates off, animation still, body off the
// field), then shows it 0.5 units left of the nearest opponent within 1000. Runs on Main; it ends
// when the caster goes and always gives a living caster its updates, animation and AI back.
class FlyToEnemyWithJihuoEvent : public BaseSAEvent {
public:
    FlyToEnemyWithJihuoEvent() : BaseSAEvent(SkillEventType::FlyToEnemyWithJihuo) {}
    void OnEventStart() override;

    static engine::Sequence MoveToTargetPosition(engine::Handle<CharacterEntity> caster, float flyWaitTime);
};
