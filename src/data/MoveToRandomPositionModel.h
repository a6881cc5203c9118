#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event MoveToRandomPosition: moves the caster to a random point of an area.
class MoveToRandomPositionModel : public BaseSkillEventModel {
public:
    MoveToRandomPositionModel() : BaseSkillEventModel(SkillEventType::MoveToRandomPosition) {}

    bool isToPosition = false;
    MoveTowardsType targetType = MoveTowardsType::forward;
    bool flyingRandom = false;
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
};
