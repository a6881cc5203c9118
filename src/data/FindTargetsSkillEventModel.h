#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event FindTarget: chooses the skill's targets.
class FindTargetsSkillEventModel : public BaseSkillEventModel {
public:
    FindTargetsSkillEventModel() : BaseSkillEventModel(SkillEventType::FindTarget) {}

    int number = 0;
    FindTargetWay findTargetWay = FindTargetWay::none;
};
