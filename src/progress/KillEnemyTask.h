#pragma once

#include "progress/BaseTaskItem.h"

// Finished by a tamed count (any difficulty), a kill count at its difficulty, or a kill of its enemy type at its
// difficulty.
class KillEnemyTask : public BaseTaskItem {
public:
    bool IsFinish(std::optional<int> data) const override;
};
