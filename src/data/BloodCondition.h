#pragma once

#include "data/SkillBaseConditionModel.h"

// The caster's hit points must be greater or less than a value.
class BloodCondition : public SkillBaseConditionModel {
public:
    BloodCondition() : SkillBaseConditionModel(ConditionType::blood) {}

    CompairType compairType = CompairType::Greater;
    float value = 0.0f;
};
