#pragma once

#include <memory>
#include <vector>

#include "data/BaseSkillEventModel.h"

// One time slot of a skill's timeline: the events that fire once the slot's time has passed.
class SkillEventContainerModel {
public:
    // Seconds from the skill's start.
    float time = 0.0f;
    std::vector<std::unique_ptr<BaseSkillEventModel>> skillEventList;
};
