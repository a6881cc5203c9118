#pragma once

#include <vector>

#include "data/BaseSkillEventModel.h"

// Skill event ChangeSkill: swaps the caster's skill lists for a while.
class ChangeSkillEventModel : public BaseSkillEventModel {
public:
    ChangeSkillEventModel() : BaseSkillEventModel(SkillEventType::ChangeSkill) {}

    float duration = 0.0f;
    std::vector<int> normalSkillIDList;
    std::vector<int> skillIDList;
};
