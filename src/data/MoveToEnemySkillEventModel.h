#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event Move: moves the caster to its target, to the hero or to the front.
// The skill file holds moveTofront first.
class MoveToEnemySkillEventModel : public BaseSkillEventModel {
public:
    MoveToEnemySkillEventModel() : BaseSkillEventModel(SkillEventType::Move) {}

    bool isMoveToPlayer = false;
    float moveDuration = 0.0f;
    bool moveTofront = false;
};
