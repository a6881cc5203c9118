#pragma once

#include "progress/BaseTaskItem.h"

// Finished when every character (kind 0) or every talent (kind 1) is at its highest level, checked on a level-up of
// that kind.
class StrengthenTask : public BaseTaskItem {
public:
    bool IsFinish(std::optional<int> data) const override;
};
