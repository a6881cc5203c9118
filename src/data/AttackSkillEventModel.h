#pragma once

#include <memory>
#include <vector>

#include "data/BaseShapeInfo.h"
#include "data/BaseSkillEventModel.h"
#include "data/BeatenEffectModel.h"
#include "data/BeatenModel.h"
#include "data/HitAmountsInfo.h"

// Skill event Attack: a direct area hit around the caster: shape, victims, knock-back and damage.
// deltaDistance and hitEventList are not in the skill file.
class AttackSkillEventModel : public BaseSkillEventModel {
public:
    AttackSkillEventModel() : BaseSkillEventModel(SkillEventType::Attack) {}

    float rate = 1.0f;
    float deltaDistance = 0.0f;
    std::unique_ptr<BaseShapeInfo> areaShapeInfo = std::make_unique<BaseShapeInfo>();
    HitAmountsInfo hitAmountsInfo;
    BeatenModel beatenInfo;
    BeatenEffectModel beatenEffectInfo;
    HitType hitType = HitType::once;
    int hitCount = 1;
    float percent = 1.0f;
    float duration = 0.0f;
    float drinkBloodPercent = 0.0f;
    std::vector<TargetType> targetTypeList;
    std::vector<std::unique_ptr<BaseSkillEventModel>> hitEventList;
};
