#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// The remove-buff kind: no record of it is ever read, and it does nothing when fired.
class RemoveBuffEvent : public BaseSAEvent {
public:
    RemoveBuffEvent() : BaseSAEvent(SkillEventType::RemoveBuff) {}
};
