#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Plays the clip whose angle range holds the direction to a target.
class PlayAnimationByTargetPositionEvent : public BaseSAEvent {
public:
    PlayAnimationByTargetPositionEvent() : BaseSAEvent(SkillEventType::PlayAnimationByTargetPosition) {}
    void OnEventStart() override;
};
