#pragma once

#include <memory>

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

class ThrowSkillEventModel;

// Throws an object from the caster's socket along the record's three curves (forward, sideways
// and up, over the flight's share 0..1, scaled by the distance) to an end point chosen by
// targetType; on landing it may spawn an enemy there and hits the target with the record's skill
// share. The throw runs on Main and outlives its caster.
class ThrowEvent : public BaseSAEvent {
public:
    // Seconds the projectile outlives its planned flight; a projectile that has gone lands the
    // throw at once.
    static constexpr float kProjectileSlack = 1.0f;

    ThrowEvent() : BaseSAEvent(SkillEventType::Throw) {}
    void OnEventStart() override;

    static engine::Sequence Throw(std::shared_ptr<const ThrowSkillEventModel> record,
                                  engine::Handle<CharacterEntity> caster, int skillId);
    // Where the curves put the projectile at share u of a flight from start to end.
    static engine::Vector3 FlightPoint(const ThrowSkillEventModel &record, const engine::Vector3 &start,
                                       const engine::Vector3 &end, float u);
    static void BirthEnemy(const engine::Vector3 &at, const ThrowSkillEventModel &record, CharacterEntity *caster,
                           int skillId);
};
