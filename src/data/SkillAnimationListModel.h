#pragma once

#include <vector>

#include "data/SkillAnimationResourceModel.h"

// The animations of a skill, in file order.
class SkillAnimationListModel {
public:
    std::vector<SkillAnimationResourceModel> skillAnimationModelList;
};
