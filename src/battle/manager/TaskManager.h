#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/TaskType.h"

class BaseTaskItem;
class BaseTaskModel;

// The player's tasks, held by Main: the items of the task file "task/task" in file order. The
// game reports events of a kind through CheckTaskFinish; the task screen collects rewards
// through Collect.
class TaskManager {
public:
    // Collect's results.
    static constexpr int kCollected = 0;
    // No such task, or its state is not Finish.
    static constexpr int kNotCollectable = 1;
    // The state and the reward were not saved; nothing changed.
    static constexpr int kCollectNotSaved = 2;

    TaskManager();
    ~TaskManager();

    // Called once at start-up, after TalentManager: reads the task file and loads each task's
    // state (missing states written in one change). A missing or broken file leaves the list empty.
    void OnInit();
    // Builds the list from these records (OnInit passes the task file's).
    void Load(std::vector<std::unique_ptr<BaseTaskModel>> models);
    // Checks every task of that kind, in list order, as one change. Kill and strengthen events
    // carry one integer. False when not saved.
    bool CheckTaskFinish(TaskType taskType, std::optional<int> data = std::nullopt);
    // Marks a finished task collected and pays its reward (gold or diamonds) as one change.
    int Collect(int taskId);

    const std::vector<std::unique_ptr<BaseTaskItem>> &taskList() const { return _taskList; }
    // Null for an id not in the list.
    BaseTaskItem *Find(int taskId) const;

private:
    std::vector<std::unique_ptr<BaseTaskModel>> _models;
    std::vector<std::unique_ptr<BaseTaskItem>> _taskList;
};
