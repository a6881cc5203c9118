/*
 * Compares the class-wide video count with the task's target; the event data only reaches the base
 * check.
 */
#include "progress/WatchMovieTask.h"

#include "data/WatchMovieTaskModel.h"
#include "progress/WatchMovieManager.h"

bool WatchMovieTask::IsFinish(std::optional<int> data) const {
    if (BaseTaskItem::IsFinish(data))
        return false;
    return WatchMovieManager::watchMovieCount >= static_cast<const WatchMovieTaskModel &>(*model).count;
}
