#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event StartMove: starts the caster moving at a speed.
class StartMoveSkillEventModel : public BaseSkillEventModel {
public:
    StartMoveSkillEventModel() : BaseSkillEventModel(SkillEventType::StartMove) {}

    float speed = 0.0f;
};
