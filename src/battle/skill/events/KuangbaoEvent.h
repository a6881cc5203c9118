#pragma once

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

// Rushes the caster to a random back-row member, else a front-row one, else the crystal, then
// casts the record's finishing skill. The rush runs on Main and stops when the caster or the
// target goes or dies; a cast that finds no target does not rush.
class KuangbaoEvent : public BaseSAEvent {
public:
    static constexpr float kArrivedSquared = 1.0f;

    KuangbaoEvent() : BaseSAEvent(SkillEventType::Kuangbao) {}
    void OnEventStart() override;

    static CharacterEntity *FindBackTarget();
    static CharacterEntity *FindFrontTarget();
    static CharacterEntity *FindShuijing();
    static engine::Sequence MoveToTarget(engine::Handle<CharacterEntity> caster, engine::Handle<CharacterEntity> target,
                                         float speed, int finishSkillId);
    // One frame of the rush; false once it is over.
    static bool MoveToDestination(CharacterEntity &caster, CharacterEntity &target, float speed);

    // The target of the last cast.
    engine::Handle<CharacterEntity> _target;
};
