/*
 * Plain settings for one laser event, with the event type fixed by the constructor; a new record
 * has a targetCount and hitPercent of 0 until they are filled in.
 */
#pragma once

#include <string>

#include "data/BaseSkillEventModel.h"
#include "data/BeatenEffectModel.h"

// Skill event Laser: fires a laser at targets.
class LaserSkillEventModel : public BaseSkillEventModel {
public:
    LaserSkillEventModel() : BaseSkillEventModel(SkillEventType::Laser) {}

    std::string laserName;
    int socketId = 0;
    LaserType laserType = LaserType::Normal;
    int targetCount = 0;
    float hitPercent = 0.0f;
    bool isTargetPause = false;
    float pauseDuration = 0.0f;
    BeatenEffectModel beatenEffectInfo;
};
