#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event KillShuijing: destroys the crystal at once.
class KillShuijingSkillEventModel : public BaseSkillEventModel {
public:
    KillShuijingSkillEventModel() : BaseSkillEventModel(SkillEventType::KillShuijing) {}
};
