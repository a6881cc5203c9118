#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event SlowAnimation: slows the caster's animation for a while.
class SlowAnimationSkillEventModel : public BaseSkillEventModel {
public:
    SlowAnimationSkillEventModel() : BaseSkillEventModel(SkillEventType::SlowAnimation) {}

    float speed = 0.0f;
    float duration = 0.0f;
};
