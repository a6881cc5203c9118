/*
 * Decides on each event whether a kill or taming task is finished, from the running totals, the
 * current difficulty and the event's enemy type. A total must be raised before the event that is
 * meant to reach it.
 */
#include "progress/KillEnemyTask.h"

#include <string>

#include "data/KillEnemyTaskModel.h"
#include "engine/core/Log.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"

bool KillEnemyTask::IsFinish(std::optional<int> data) const {
    if (BaseTaskItem::IsFinish(data))
        return false;
    const auto &task = static_cast<const KillEnemyTaskModel &>(*model);
    // Every kill and taming event carries one integer, read before the branch is chosen.
    if (!data) {
        engine::Log::Error("Kill task " + std::to_string(task.id) + " got an event without its enemy type");
        return false;
    }
    if (task.isXunhua)
        return KillEnemyCountManager::xunhuaEnemyCount >= task.killCount;
    if (task.diff != LevelManager::difficulty)
        return false;
    // The total spans all difficulties: with 100 wanted and 100 already killed elsewhere, the next
    // event at this difficulty finishes the task.
    if (task.isKillCount)
        return KillEnemyCountManager::killEnemyCount >= task.killCount;
    return *data == task.enemyId;
}
