/*
 * The task list is a plain list in which each task gives its id and kind, then shared fields, then
 * fields of its kind. Rest holds everything after the kind for all directions. Reading creates
 * each task from its kind first, whereas Write walks existing tasks for both the writer and the
 * collector.
 */
#include "data/taskFileTokens.h"

#include "data/FinishLevelTaskModel.h"
#include "data/KillEnemyTaskModel.h"
#include "data/ReferenceCollector.h"
#include "data/StrengthenTaskModel.h"
#include "data/TokenReader.h"
#include "data/TokenWriter.h"
#include "data/WatchMovieTaskModel.h"
#include "data/hitRecordTokens.h"

namespace taskfile {

namespace {

using hitrecords::Like;

// Everything after the kind token.
template <class IO, class M>
void Rest(IO &io, M &t) {
    io.TextId(t.translateId);
    io.TextId(t.translateContentId);
    io.Bool(t.isJinbi);
    // Both amounts are moved whatever isJinbi says, so the flag does not alter the layout.
    io.Int(t.zuanshi);
    io.Int(t.jinbi);
    io.SpritePath(t.icon);
    // taskType must match the object's class because the casts are unchecked; a value with no case
    // adds no fields.
    switch (t.taskType) {
    case TaskType::FINISH_LEVEL: {
        auto &m = static_cast<Like<FinishLevelTaskModel, M> &>(t);
        io.Int(m.diff);
        io.LevelId(m.level);
        break;
    }
    case TaskType::KILL_ENEMY: {
        auto &m = static_cast<Like<KillEnemyTaskModel, M> &>(t);
        io.Int(m.diff);
        // Both flags must precede the id, since on reading they decide how it is taken. With
        // isKillCount true it is a plain Int; with both false it goes through EnemyTypeId.
        io.Bool(m.isXunhua);
        io.Bool(m.isKillCount);
        // The enemy id only counts when neither count is used.
        if (m.isXunhua || m.isKillCount)
            io.Int(m.enemyId);
        else
            io.EnemyTypeId(m.enemyId);
        io.Int(m.killCount);
        break;
    }
    case TaskType::STRENGTHEN:
        io.Int(static_cast<Like<StrengthenTaskModel, M> &>(t).strengthenType);
        break;
    case TaskType::WATCH_MOVIE:
        io.Int(static_cast<Like<WatchMovieTaskModel, M> &>(t).count);
        break;
    }
}

template <class IO, class L>
void Write(IO &io, L &tasks) {
    io.PlainList(tasks, [&](const auto &task) {
        io.Int(task->id);
        // The reader takes this same token as an Int, because it needs the raw number before a
        // task exists.
        io.Enum(task->taskType);
        Rest(io, static_cast<const BaseTaskModel &>(*task));
    });
}

}  // namespace

void Transfer(TokenReader &io, TaskList &tasks, std::vector<std::pair<int, int>> *dropped) {
    tasks.clear();
    // With a count of 3 and one unknown kind, tasks ends with two entries and a later write gives
    // 2 as the count.
    tokenlists::ReadPlain(io.buffer(), [&](int) {
        int id = 0;
        int type = 0;
        io.Int(id);
        io.Int(type);
        std::unique_ptr<BaseTaskModel> task = BaseTaskModel::Create(type);
        if (!task) {
            // Pairs are appended; whatever the caller's vector already held stays.
            if (dropped)
                dropped->emplace_back(id, type);
            return;
        }
        // Create receives only the kind, so the id has to be set here.
        task->id = id;
        Rest(io, *task);
        tasks.push_back(std::move(task));
    });
}

void Transfer(TokenWriter &io, const TaskList &tasks) { Write(io, tasks); }
void Transfer(ReferenceCollector &io, const TaskList &tasks) { Write(io, tasks); }

}  // namespace taskfile
