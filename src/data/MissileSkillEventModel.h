#pragma once

#include <string>
#include <vector>

#include "data/BaseSkillEventModel.h"
#include "data/BeatenEffectModel.h"
#include "data/BuffRateInfo.h"
#include "data/HitAmountsInfo.h"

// Skill event Missile: fires a missile that hits on arrival, alone or as an area.
class MissileSkillEventModel : public BaseSkillEventModel {
public:
    MissileSkillEventModel() : BaseSkillEventModel(SkillEventType::Missile) {}

    HitAmountsInfo hitAmountInfo;
    std::string missileName;
    float speed = 0.0f;
    int socketID = 0;
    float drinkBloodPercent = 0.0f;
    bool isArea = false;
    float radius = 0.0f;
    std::string boomEffect;
    float percent = 1.0f;
    BeatenEffectModel beatenEffectInfo;
    std::vector<BuffRateInfo> hitBuffIDList;
};
