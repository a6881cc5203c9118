#pragma once

#include "data/BaseTaskModel.h"

// Done when every character (0) or every talent (1) is at its highest level.
class StrengthenTaskModel : public BaseTaskModel {
public:
    StrengthenTaskModel() : BaseTaskModel(TaskType::STRENGTHEN) {}

    int strengthenType = 0;
};
