#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/SkillBaseConditionModel.h"
#include "data/skillTypes.h"

// A skill's properties: turning, tapping, cancelling, duration, cooldown, unlock level, texts
// and cast conditions.
class SkillPropertyModel {
public:
    bool needToTurnZ = false;
    bool turnToRight = false;
    bool needToTurnToTarget = false;
    // The skill waits for a tap on the battlefield before it plays.
    bool needToTap = false;
    bool backToIdle = true;
    // Asset path of the object shown while the skill waits for the tap.
    std::string tapObject;
    bool canBreak = false;
    bool canCancel = false;
    float duration = 0.0f;
    float cd = 0.0f;
    // Character level from which the skill is available.
    int levelUnlock = 0;
    FindTargetWay findTargetWay = FindTargetWay::none;
    std::string name;
    std::string discription;
    int discripTranslateID = 0;
    int nameTranslateID = 0;
    int cdTranslateID = 0;
    // Sprite key of the skill icon.
    std::string image;
    std::vector<std::unique_ptr<SkillBaseConditionModel>> conditionList;
};
