#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event FlyToEnemyWithJihuo: flies the caster to the enemy after a wait.
class FlyToEnemyWithJihuoSkillEventModel : public BaseSkillEventModel {
public:
    FlyToEnemyWithJihuoSkillEventModel() : BaseSkillEventModel(SkillEventType::FlyToEnemyWithJihuo) {}

    float flyWaitTime = 0.0f;
};
