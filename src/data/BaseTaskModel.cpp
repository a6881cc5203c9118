/*
 * Maps a task's kind number to a new record of the matching derived class, owned by the caller.
 */
#include "data/BaseTaskModel.h"

#include "data/FinishLevelTaskModel.h"
#include "data/KillEnemyTaskModel.h"
#include "data/StrengthenTaskModel.h"
#include "data/WatchMovieTaskModel.h"

std::unique_ptr<BaseTaskModel> BaseTaskModel::Create(int type) {
    switch (static_cast<TaskType>(type)) {
    case TaskType::FINISH_LEVEL:
        return std::make_unique<FinishLevelTaskModel>();
    case TaskType::KILL_ENEMY:
        return std::make_unique<KillEnemyTaskModel>();
    case TaskType::STRENGTHEN:
        return std::make_unique<StrengthenTaskModel>();
    case TaskType::WATCH_MOVIE:
        return std::make_unique<WatchMovieTaskModel>();
    }
    // A number without a case, such as 4, gives null instead of a plain base record.
    return nullptr;
}
