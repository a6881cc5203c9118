#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event SpecialSkillFinish: ends a special skill.
class SpecialSkillFinishSkillEventModel : public BaseSkillEventModel {
public:
    SpecialSkillFinishSkillEventModel() : BaseSkillEventModel(SkillEventType::SpecialSkillFinish) {}
};
