#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Tames the caster's target: the target is cleared (no kill rewards) and a tamed fighter with its
// body takes its place for the record's duration. A target whose kind has no enemy row is kept
// and nothing is spawned.
class XunhuaEvent : public BaseSAEvent {
public:
    XunhuaEvent() : BaseSAEvent(SkillEventType::Xunhua) {}
    void OnEventStart() override;
};
