#pragma once

#include "data/BaseTaskModel.h"

// Done after a number of rewarded videos.
class WatchMovieTaskModel : public BaseTaskModel {
public:
    WatchMovieTaskModel() : BaseTaskModel(TaskType::WATCH_MOVIE) {}

    int count = 0;
};
