#pragma once

#include <string>

#include "data/BaseSkillEventModel.h"

// Skill event PlayAudio: plays a sound.
class PlayAudioSkillEventModel : public BaseSkillEventModel {
public:
    PlayAudioSkillEventModel() : BaseSkillEventModel(SkillEventType::PlayAudio) {}

    std::string audioPath;
};
