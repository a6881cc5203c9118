#pragma once

#include <string>

#include "data/BaseSkillEventModel.h"

// Skill event ChangeBody: replaces the caster's body with another template.
class ChangeBodySkillEventModel : public BaseSkillEventModel {
public:
    ChangeBodySkillEventModel() : BaseSkillEventModel(SkillEventType::ChangeBody) {}

    std::string path;
    bool isPodun = false;
};
