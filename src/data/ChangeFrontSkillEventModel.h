#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event ChangeFront: puts the caster in the front line for a while.
class ChangeFrontSkillEventModel : public BaseSkillEventModel {
public:
    ChangeFrontSkillEventModel() : BaseSkillEventModel(SkillEventType::ChangeFront) {}

    float duration = 0.0f;
};
