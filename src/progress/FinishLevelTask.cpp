/*
 * Finishes a task when the level and difficulty in play match its row, unless the base check
 * already answers true.
 */
#include "progress/FinishLevelTask.h"

#include "data/FinishLevelTaskModel.h"
#include "progress/LevelManager.h"

bool FinishLevelTask::IsFinish(std::optional<int> data) const {
    if (BaseTaskItem::IsFinish(data))
        return false;
    const auto &task = static_cast<const FinishLevelTaskModel &>(*model);
    return task.diff == LevelManager::difficulty && task.level == LevelManager::currentFightLevel;
}
