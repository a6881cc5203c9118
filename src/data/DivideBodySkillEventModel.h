#pragma once

#include <vector>

#include "data/BaseSkillEventModel.h"

// Skill event DivideBody: splits enemies off the caster at some of its sockets.
class DivideBodySkillEventModel : public BaseSkillEventModel {
public:
    DivideBodySkillEventModel() : BaseSkillEventModel(SkillEventType::DivideBody) {}

    std::vector<int> socketList;
    int enemyType = 0;
    float duration = 0.0f;
};
