#pragma once

#include <vector>

#include "data/BaseSkillEventModel.h"
#include "data/BuffItemInSkillEvent.h"

// Skill event AddBuff: gives buffs to characters around the caster.
class AddBuffSkillEventModel : public BaseSkillEventModel {
public:
    AddBuffSkillEventModel() : BaseSkillEventModel(SkillEventType::AddBuff) {}

    std::vector<BuffItemInSkillEvent> buffList;
};
