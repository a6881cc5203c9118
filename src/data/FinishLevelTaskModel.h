#pragma once

#include "data/BaseTaskModel.h"

// Done when a level is won on a difficulty.
class FinishLevelTaskModel : public BaseTaskModel {
public:
    FinishLevelTaskModel() : BaseTaskModel(TaskType::FINISH_LEVEL) {}

    int diff = 0;
    int level = 0;
};
