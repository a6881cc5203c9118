/*
 * An event without fields of its own; the kind passed to the base is all it adds.
 */
#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event StartOthersAnimation: undoes StopOthersAnimation.
class StartOthersAnimationSkillEventModel : public BaseSkillEventModel {
public:
    StartOthersAnimationSkillEventModel() : BaseSkillEventModel(SkillEventType::StartOthersAnimation) {}
};
