#pragma once

#include <string>
#include <vector>

#include "data/BaseSkillEventModel.h"
#include "data/BeatenEffectModel.h"
#include "data/BuffRateInfo.h"

// Skill event AttackByTurn: strikes a series of targets in turn, each with an effect and a missile.
// The skill file holds buffList after drinkBloodPercent.
class AttackByTurnSkillEventModel : public BaseSkillEventModel {
public:
    AttackByTurnSkillEventModel() : BaseSkillEventModel(SkillEventType::AttackByTurn) {}

    int effectSocket = 0;
    std::string effectPath;
    float effectDuration = 0.0f;
    int socketId = 0;
    std::string missilePath;
    float missileDelayTime = 0.0f;
    float delayTime = 0.0f;
    float hitPercent = 0.0f;
    std::vector<BuffRateInfo> buffList;
    float drinkBloodRate = 0.0f;
    float drinkBloodPercent = 0.0f;
    BeatenEffectModel beatenEffectInfo;
};
