#pragma once

#include <string>

#include "data/BaseSkillEventModel.h"
#include "data/BeatenEffectModel.h"
#include "data/KeyedCurve.h"

// Skill event Throw: throws an object along a height curve into an area.
// curveX and curveZ are not in the skill file.
class ThrowSkillEventModel : public BaseSkillEventModel {
public:
    ThrowSkillEventModel() : BaseSkillEventModel(SkillEventType::Throw) {}

    int socket = 0;
    std::string effect;
    int targetType = 0;
    float xmin = 0.0f;
    float xmax = 0.0f;
    float ymin = 0.0f;
    float ymax = 0.0f;
    KeyedCurve curveX = KeyedCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    KeyedCurve curve = KeyedCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    KeyedCurve curveZ = KeyedCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float speed = 0.0f;
    std::string birthEffect;
    int birthType = -1;
    float damage = 0.0f;
    float enemy_duration = 10000000.0f;
    BeatenEffectModel beatenEffectModel;
};
