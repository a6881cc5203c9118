#pragma once

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"

// Brings the caster into the front row at speed 200 for the record's time (frozen time does not
// count), then back to where it stood with two clips; its own speed is restored at the end.
class ChangeFrontEvent : public BaseSAEvent {
public:
    static constexpr int kFrontSpeed = 200;
    static constexpr float kFirstClipSeconds = 0.167f;
    static constexpr float kSecondClipSeconds = 1.25f;

    ChangeFrontEvent() : BaseSAEvent(SkillEventType::ChangeFront) {}
    void OnEventStart() override;

    // Hosted by the caster; savedSpeed is the SPEED attribute before the change.
    static engine::Sequence ChangeFrontTick(engine::Handle<CharacterEntity> caster, float duration, int savedSpeed);
};
