#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event StopOthersAnimation: freezes everything but the caster.
class StopOthersAnimationSkillEventModel : public BaseSkillEventModel {
public:
    StopOthersAnimationSkillEventModel() : BaseSkillEventModel(SkillEventType::StopOthersAnimation) {}
};
