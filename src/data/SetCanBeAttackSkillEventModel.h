#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event SetCanBeAttack: makes the caster attackable or not.
class SetCanBeAttackSkillEventModel : public BaseSkillEventModel {
public:
    SetCanBeAttackSkillEventModel() : BaseSkillEventModel(SkillEventType::SetCanBeAttack) {}

    bool canbeAttack = false;
};
