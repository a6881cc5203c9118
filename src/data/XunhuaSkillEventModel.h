#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event Xunhua: tames the target for a while.
class XunhuaSkillEventModel : public BaseSkillEventModel {
public:
    XunhuaSkillEventModel() : BaseSkillEventModel(SkillEventType::Xunhua) {}

    float duration = 0.0f;
};
