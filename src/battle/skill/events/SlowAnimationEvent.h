#pragma once

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"

// Changes the caster's animation speed for a time.
class SlowAnimationEvent : public BaseSAEvent {
public:
    SlowAnimationEvent() : BaseSAEvent(SkillEventType::SlowAnimation) {}
    void OnEventStart() override;
    // Waits duration, then while the caster is frozen, then gives it back the saved speed.
    static engine::Sequence RecoverSpeed(engine::Handle<CharacterEntity> caster, float savedSpeed, float duration);

    // The caster's animation speed saved at the last firing.
    float speed = 0.0f;
};
