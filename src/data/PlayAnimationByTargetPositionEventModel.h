#pragma once

#include <vector>

#include "data/BaseSkillEventModel.h"
#include "data/PlayAnimationByTargetPositionItem.h"

// Skill event PlayAnimationByTargetPosition: plays the animation that matches the direction of the target.
class PlayAnimationByTargetPositionEventModel : public BaseSkillEventModel {
public:
    PlayAnimationByTargetPositionEventModel() : BaseSkillEventModel(SkillEventType::PlayAnimationByTargetPosition) {}

    int index = 0;
    std::vector<PlayAnimationByTargetPositionItem> itemList;
};
