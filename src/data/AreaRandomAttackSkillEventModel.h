/*
 * Plain data for one skill event: the constructor hands the base class its event type, and the
 * numbers start at zero with the path and buff list empty.
 */
#pragma once

#include <string>
#include <vector>

#include "data/BaseSkillEventModel.h"
#include "data/BeatenEffectModel.h"
#include "data/BeatenModel.h"
#include "data/BuffRateInfo.h"

// Skill event AreaRandomAttack: rains hits at random points of an area for a while.
class AreaRandomAttackSkillEventModel : public BaseSkillEventModel {
public:
    AreaRandomAttackSkillEventModel() : BaseSkillEventModel(SkillEventType::AreaRandomAttack) {}

    float duration = 0.0f;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float minDuration = 0.0f;
    float maxDuration = 0.0f;
    std::string effectPath;
    float radius = 0.0f;
    float hitPercent = 0.0f;
    // Entries are held by value, so they go away with the model.
    std::vector<BuffRateInfo> hitBuffIDList;
    BeatenModel beatenInfo;
    BeatenEffectModel beatenEffectInfo;
};
