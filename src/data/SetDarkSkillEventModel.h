#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event SetDark: darkens everything but the caster.
class SetDarkSkillEventModel : public BaseSkillEventModel {
public:
    SetDarkSkillEventModel() : BaseSkillEventModel(SkillEventType::SetDark) {}
};
