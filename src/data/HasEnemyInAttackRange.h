#pragma once

#include "data/SkillBaseConditionModel.h"

// An enemy must stand within the attack range.
class HasEnemyInAttackRange : public SkillBaseConditionModel {
public:
    HasEnemyInAttackRange() : SkillBaseConditionModel(ConditionType::HasEnemyInAttackRange) {}

    float attackRange = 0.0f;
};
