#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event SkillFinish: ends the skill.
class SkillFinishSkillEventModel : public BaseSkillEventModel {
public:
    SkillFinishSkillEventModel() : BaseSkillEventModel(SkillEventType::SkillFinish) {}
};
