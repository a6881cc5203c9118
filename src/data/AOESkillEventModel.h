#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/BaseMoveInfo.h"
#include "data/BaseShapeInfo.h"
#include "data/BaseSkillEventModel.h"
#include "data/BeatenEffectModel.h"
#include "data/BeatenModel.h"
#include "data/BuffRateInfo.h"
#include "data/HitAmountsInfo.h"
#include "data/HitInfo.h"
#include "data/PositionInfo.h"

// Skill event AOE: spawns an area attack, optionally announced by a warning area, that may move and hits in rhythm.
// deltaDistance is not in the skill file.
class AOESkillEventModel : public BaseSkillEventModel {
public:
    AOESkillEventModel() : BaseSkillEventModel(SkillEventType::AOE) {}

    std::string alertArea;
    float effectDelayTime = 0.0f;
    std::string areaName;
    float deltaDistance = 0.0f;
    float delayTime = 0.0f;
    PositionInfo areaPositionInfo;
    std::unique_ptr<BaseShapeInfo> areaShapeInfo = std::make_unique<BaseShapeInfo>();
    HitAmountsInfo hitAmountsInfo;
    BeatenModel beatenInfo;
    BeatenEffectModel beatenEffectInfo;
    HitInfo hitInfo;
    std::vector<TargetType> targetTypeList;
    std::vector<BuffRateInfo> hitBuffIDList;
    std::vector<std::unique_ptr<BaseMoveInfo>> moveInfoList;
};
