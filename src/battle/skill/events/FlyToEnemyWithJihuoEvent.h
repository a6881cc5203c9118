#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Hides the caster for a time, then shows it next to the nearest enemy. Its action is not written
// yet: firing it does nothing.
class FlyToEnemyWithJihuoEvent : public BaseSAEvent {
public:
    FlyToEnemyWithJihuoEvent() : BaseSAEvent(SkillEventType::FlyToEnemyWithJihuo) {}
    void OnEventStart() override {}
};
