#pragma once

#include <vector>

#include "data/SkillEventContainerModel.h"

// A skill's timeline: its time slots in file order.
class SkillEventModel {
public:
    std::vector<SkillEventContainerModel> skillEventContainerListModel;
};
