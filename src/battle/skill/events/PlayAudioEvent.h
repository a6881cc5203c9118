#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Plays a sound. Its action is not written yet: firing it does nothing.
class PlayAudioEvent : public BaseSAEvent {
public:
    PlayAudioEvent() : BaseSAEvent(SkillEventType::PlayAudio) {}
    void OnEventStart() override {}
};
