#pragma once

#include "battle/skill/events/BaseSAEvent.h"

class CallBeatenObjectSkillEventModel;

// The hittable-object kind: as designed it places nothing, and its spawn is empty too.
class CallBeatenObjectEvent : public BaseSAEvent {
public:
    CallBeatenObjectEvent() : BaseSAEvent(SkillEventType::CallBeatenObject) {}
    void OnEventStart() override {}
    void CreateBeatenEntity(const CallBeatenObjectSkillEventModel &record) { (void)record; }
};
