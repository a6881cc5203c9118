/*
 * Plain settings for one chain lightning event: how targets are picked and ordered, the effects
 * shown, and the buffs tied to a hit. The constructor fixes the event type.
 */
#pragma once

#include <string>
#include <vector>

#include "data/BaseSkillEventModel.h"
#include "data/BuffRateInfo.h"

// Skill event Lighting: chains lightning from target to target.
class LightingSkillEventModel : public BaseSkillEventModel {
public:
    LightingSkillEventModel() : BaseSkillEventModel(SkillEventType::Lighting) {}

    std::string effect;
    int socket = 0;
    int targetNumber = 0;
    // Starts at 100 rather than 0, unlike the other numbers in this record.
    float radius = 100.0f;
    TargetType targetType = TargetType::enemy;
    bool containPlayer = false;
    FindTargetWay findTargetWay = FindTargetWay::none;
    LightOrderType lightOrderType = LightOrderType::UpAndDown;
    float attackIntervel = 0.0f;
    float effectDuration = 0.0f;
    std::string beatEffect;
    int beatEffectSocket = 0;
    std::vector<BuffRateInfo> hitBuffList;
};
