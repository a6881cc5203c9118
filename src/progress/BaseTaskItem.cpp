/*
 * Keeps a task's state the same in memory and in the settings store. OnInit must run first, since
 * it sets the key for later writes; collecting, checking and finishing then go through SetState.
 */
#include "progress/BaseTaskItem.h"

#include "app/SettingsKeys.h"
#include "data/BaseTaskModel.h"
#include "engine/assets/SettingsStore.h"
#include "progress/StoreTransaction.h"
#include "progress/storedValues.h"

void BaseTaskItem::OnInit(const BaseTaskModel &taskModel) {
    model = &taskModel;
    key = SettingsKeys::Task(taskModel.id);
    StoreTransaction tx;
    if (std::optional<int> stored = storedvalues::ReadInt(tx.store(), key, 0, 2, 0)) {
        taskFinishType = static_cast<TaskFinishType>(*stored);
    } else {
        taskFinishType = TaskFinishType::UnFinish;
        tx.store().SetInt(key, 0);
    }
    tx.Commit("the state of task " + std::to_string(taskModel.id));
}

bool BaseTaskItem::SetState(TaskFinishType state) {
    StoreTransaction tx;
    // Must come before the assignment, so that the old state is what a failed commit restores.
    tx.Keep(taskFinishType);
    taskFinishType = state;
    tx.store().SetInt(key, static_cast<int>(state));
    return tx.Commit("the state of task " + key);
}

bool BaseTaskItem::OnCollect() {
    return SetState(TaskFinishType::Collect);
}

bool BaseTaskItem::IsFinish(std::optional<int>) const {
    return taskFinishType != TaskFinishType::UnFinish;
}

bool BaseTaskItem::Check(std::optional<int> data) {
    // True here means that there was nothing to save, not that the task is finished.
    if (!IsFinish(data))
        return true;
    return SetState(TaskFinishType::Finish);
}

bool BaseTaskItem::OnFinish() {
    return SetState(TaskFinishType::Finish);
}
