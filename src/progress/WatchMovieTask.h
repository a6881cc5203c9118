#pragma once

#include "progress/BaseTaskItem.h"

// Finished once enough rewarded videos were watched from the home map.
class WatchMovieTask : public BaseTaskItem {
public:
    bool IsFinish(std::optional<int> data) const override;
};
