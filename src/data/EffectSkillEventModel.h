#pragma once

#include <string>

#include "data/BaseSkillEventModel.h"

// Skill event Effect: plays an effect at one of the caster's sockets.
class EffectSkillEventModel : public BaseSkillEventModel {
public:
    EffectSkillEventModel() : BaseSkillEventModel(SkillEventType::Effect) {}

    std::string effectName;
    int orientationType = 0;
    int socket = 0;
};
