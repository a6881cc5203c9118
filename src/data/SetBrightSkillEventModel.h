#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event SetBright: undoes SetDark.
class SetBrightSkillEventModel : public BaseSkillEventModel {
public:
    SetBrightSkillEventModel() : BaseSkillEventModel(SkillEventType::SetBright) {}
};
