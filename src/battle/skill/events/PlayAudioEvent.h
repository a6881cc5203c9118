/*
 * Binds the PlayAudio event type to a single start hook.
 */
#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Plays a sound.
class PlayAudioEvent : public BaseSAEvent {
public:
    PlayAudioEvent() : BaseSAEvent(SkillEventType::PlayAudio) {}
    void OnEventStart() override;
};
