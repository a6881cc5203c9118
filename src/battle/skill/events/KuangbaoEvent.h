#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Rushes the caster to a hero, then casts a further skill. Its action is not written yet: firing it
// does nothing.
class KuangbaoEvent : public BaseSAEvent {
public:
    KuangbaoEvent() : BaseSAEvent(SkillEventType::Kuangbao) {}
    void OnEventStart() override {}
};
