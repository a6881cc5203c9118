/*
 * Builds live task items from records and routes events and reward claims to them. Load creates
 * the items, CheckTaskFinish hands an event to those of its kind, and Collect pays out an item
 * whose state has reached Finish. Each of these three opens a StoreTransaction before touching the
 * items and commits it once at the end, so its changes are saved together.
 */
#include "battle/manager/TaskManager.h"

#include <string>

#include "data/BaseTaskModel.h"
#include "data/TaskFileReader.h"
#include "progress/BaseTaskItem.h"
#include "progress/CoinManager.h"
#include "progress/FinishLevelTask.h"
#include "progress/KillEnemyTask.h"
#include "progress/StoreTransaction.h"
#include "progress/StrengthenTask.h"
#include "progress/WatchMovieTask.h"

namespace {

std::unique_ptr<BaseTaskItem> CreateItem(TaskType type) {
    switch (type) {
    case TaskType::FINISH_LEVEL:
        return std::make_unique<FinishLevelTask>();
    case TaskType::KILL_ENEMY:
        return std::make_unique<KillEnemyTask>();
    case TaskType::STRENGTHEN:
        return std::make_unique<StrengthenTask>();
    case TaskType::WATCH_MOVIE:
        return std::make_unique<WatchMovieTask>();
    }
    return nullptr;
}

} // namespace

// Defined here because the header only forward-declares the record and item types, and unique_ptr
// needs them complete to destroy them.
TaskManager::TaskManager() = default;
TaskManager::~TaskManager() = default;

void TaskManager::OnInit() {
    std::optional<TaskFileReader::TaskList> models = TaskFileReader::Read();
    Load(models ? std::move(*models) : TaskFileReader::TaskList());
}

void TaskManager::Load(std::vector<std::unique_ptr<BaseTaskModel>> models) {
    _taskList.clear();
    _models = std::move(models);
    StoreTransaction tx;
    for (const std::unique_ptr<BaseTaskModel> &model : _models) {
        std::unique_ptr<BaseTaskItem> item = CreateItem(model->taskType);
        // A kind outside the four cases gives no item: its record stays in _models, but Find and
        // the checks never see it.
        if (!item)
            continue;
        item->OnInit(*model);
        _taskList.push_back(std::move(item));
    }
    tx.Commit("the task state defaults");
}

bool TaskManager::CheckTaskFinish(TaskType taskType, std::optional<int> data) {
    StoreTransaction tx;
    for (size_t i = 0; i < _taskList.size(); ++i)
        if (_taskList[i]->model->taskType == taskType)
            _taskList[i]->Check(data);
    return tx.Commit("the tasks finished by an event of kind " + std::to_string(static_cast<int>(taskType)));
}

int TaskManager::Collect(int taskId) {
    BaseTaskItem *item = Find(taskId);
    if (!item || item->taskFinishType != TaskFinishType::Finish)
        return kNotCollectable;
    // Opened before the state change and the payment, so that neither is saved without the other.
    StoreTransaction tx;
    item->OnCollect();
    const BaseTaskModel &model = *item->model;
    if (model.isJinbi)
        CoinManager::GetInstance().AddCoin(CoinType::jinbi, model.jinbi);
    else
        CoinManager::GetInstance().AddCoin(CoinType::zuanshi, model.zuanshi);
    return tx.Commit("collecting task " + std::to_string(taskId)) ? kCollected : kCollectNotSaved;
}

// Should two tasks share an id, the first in list order is returned.
BaseTaskItem *TaskManager::Find(int taskId) const {
    for (const auto &item : _taskList)
        if (item->model->id == taskId)
            return item.get();
    return nullptr;
}
