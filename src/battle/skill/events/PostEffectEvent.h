#pragma once

#include <cstdint>

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"

class MotionBlurEffects;

// Blurs the screen around the caster while the others are frozen.
class PostEffectEvent : public BaseSAEvent {
public:
    PostEffectEvent() : BaseSAEvent(SkillEventType::PostEffect) {}
    void OnEventStart() override;
    // Holds the others frozen for the blur's duration, then as long again counting only unpaused
    // frames, then releases them.
    static engine::Sequence StartAnimationCor(engine::Handle<CharacterEntity> caster, int64_t casterId,
                                              engine::Handle<MotionBlurEffects> blur, float duration);
};
