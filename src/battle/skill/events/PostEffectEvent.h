#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Blurs the screen around the caster while the others are frozen. Its action is not written yet:
// firing it does nothing.
class PostEffectEvent : public BaseSAEvent {
public:
    PostEffectEvent() : BaseSAEvent(SkillEventType::PostEffect) {}
    void OnEventStart() override {}
};
