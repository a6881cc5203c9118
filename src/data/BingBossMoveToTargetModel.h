#pragma once

#include <string>

#include "data/BaseSkillEventModel.h"
#include "engine/core/Vector3.h"

// Skill event BingBossMoveToTarget: moves the ice boss to a fixed point, or to its target after a warning.
// The skill file holds position only when isMoveToPosition, the warning fields only otherwise.
class BingBossMoveToTargetModel : public BaseSkillEventModel {
public:
    BingBossMoveToTargetModel() : BaseSkillEventModel(SkillEventType::BingBossMoveToTarget) {}

    bool isMoveToPosition = false;
    engine::Vector3 position;
    std::string yujingPerfab;
    float yujingDuration = 0.0f;
    float moveSpeed = 0.0f;
};
