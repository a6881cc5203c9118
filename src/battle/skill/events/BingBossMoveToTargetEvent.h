#pragma once

#include <string>

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

class EffectEntity;

// Puts the caster at a fixed point, or hides it (unattackable, shrunk, still) while a warning
// marker hunts a member of the front row, the back row or the crystal for the record's time,
// then lands it on the marker. The hunt runs on Main: its time counts every frame, a missing
// marker lands the caster where it stood, and a caster that goes ends it.
class BingBossMoveToTargetEvent : public BaseSAEvent {
public:
    static constexpr float kMarkerSeconds = 10000000.0f;
    static constexpr float kNearSquared = 0.3f;

    BingBossMoveToTargetEvent() : BaseSAEvent(SkillEventType::BingBossMoveToTarget) {}
    void OnEventStart() override;

    // The hunted character: the current one while it lives, else a random front-row member, a
    // back-row one when the front row is empty, else the crystal.
    static CharacterEntity *GetTarget(engine::Handle<CharacterEntity> &current);
    // The marker at (100, 100, 100); null when it could not be spawned.
    static EffectEntity *CreateEffectEntity(const std::string &yujingPerfab);

    struct Hunt {
        std::string marker;
        float duration = 0.0f;
        float moveSpeed = 0.0f;
    };
    static engine::Sequence Deal(engine::Handle<CharacterEntity> caster, Hunt hunt);
};
