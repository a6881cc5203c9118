#pragma once

#include "progress/BaseTaskItem.h"

// Finished by a victory on its level at its difficulty, a replay included.
class FinishLevelTask : public BaseTaskItem {
public:
    bool IsFinish(std::optional<int> data) const override;
};
