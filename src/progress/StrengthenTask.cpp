/*
 * Decides whether a strengthening task is complete when a level-up event arrives: the event's kind
 * must match the task's, and then the matching manager is asked whether everything is at its top
 * level.
 */
#include "progress/StrengthenTask.h"

#include <string>

#include "app/Main.h"
#include "battle/talent/TalentManager.h"
#include "data/StrengthenTaskModel.h"
#include "engine/core/Log.h"
#include "progress/CharacterLevelManager.h"

bool StrengthenTask::IsFinish(std::optional<int> data) const {
    // True from the base check ends the test with false, before the event is looked at.
    if (BaseTaskItem::IsFinish(data))
        return false;
    const auto &task = static_cast<const StrengthenTaskModel &>(*model);
    if (!data) {
        engine::Log::Error("Strengthen task " + std::to_string(task.id) + " got an event without its kind");
        return false;
    }
    if (*data != task.strengthenType)
        return false;
    if (task.strengthenType == 0)
        return CharacterLevelManager::IsAllMaxLevel();
    if (task.strengthenType == 1) {
        TalentManager *talents = Main::GetTalentManager();
        return talents && talents->IsAllMaxLevel();
    }
    return false;
}
