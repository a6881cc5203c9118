#pragma once

#include "data/BaseSkillEventModel.h"
#include "data/PositionInfo.h"

// Skill event CallBeatenObject: places an object that can be hit, with a shape given by kind and two parameters.
class CallBeatenObjectSkillEventModel : public BaseSkillEventModel {
public:
    CallBeatenObjectSkillEventModel() : BaseSkillEventModel(SkillEventType::CallBeatenObject) {}

    PositionInfo areaPositionInfo;
    ShapeType shapeType = ShapeType::position;
    float param1 = 0.0f;
    float param2 = 0.0f;
    float duration = 0.0f;
};
