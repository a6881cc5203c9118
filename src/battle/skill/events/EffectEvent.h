#pragma once

#include "battle/skill/events/BaseSAEvent.h"

class EffectSkillEventModel;

// Shows an effect on a caster socket, placed by the caster's mirroring.
class EffectEvent : public BaseSAEvent {
public:
    EffectEvent() : BaseSAEvent(SkillEventType::Effect) {}
    void OnEventStart() override;
    // Spawns the record's effect on the caster's socket for 10 s.
    void PlayEffect(const EffectSkillEventModel &record);
};
