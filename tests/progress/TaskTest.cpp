/*
 * Drives tasks through their states with game events and checks the state of each task, the stored
 * copy and the reward. The main test loads a fixed list of eight tasks and runs its steps in order
 * on one game, so each step starts from the statics and states the previous ones left. Two smaller
 * tests cover a kill event that names no enemy and the kinds found in the tasks the game loads by
 * itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/manager/TaskManager.h"
#include "data/FinishLevelTaskModel.h"
#include "data/KillEnemyTaskModel.h"
#include "data/StrengthenTaskModel.h"
#include "data/WatchMovieTaskModel.h"
#include "engine/assets/SettingsStore.h"
#include "progress/BaseTaskItem.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"
#include "progress/ProgressTestGame.h"
#include "progress/WatchMovieManager.h"

namespace {

using Models = std::vector<std::unique_ptr<BaseTaskModel>>;

// The returned reference stays valid after the move and when the vector grows, because only the
// unique_ptr changes place and not the model it owns. It dies with the model, so it is for filling
// in fields before the list is handed over.
template <class M> M &Add(Models &models, int id) {
    auto model = std::make_unique<M>();
    model->id = id;
    M &kept = *model;
    models.push_back(std::move(model));
    return kept;
}

// Tasks over every kind and branch.
Models FixtureTasks() {
    Models models;
    auto &level7 = Add<FinishLevelTaskModel>(models, 1);
    level7.diff = 1;
    level7.level = 7;
    // The same condition as task 1 on purpose: one win has to finish both, not just the first
    // match.
    auto &sameLevel7 = Add<FinishLevelTaskModel>(models, 2);
    sameLevel7.diff = 1;
    sameLevel7.level = 7;
    auto &kills = Add<KillEnemyTaskModel>(models, 3);
    kills.diff = 2;
    // Counts kills of whatever enemy: the task is met at difficulty 2 once the total is at least
    // 3.
    kills.isKillCount = true;
    kills.killCount = 3;
    auto &enemy = Add<KillEnemyTaskModel>(models, 4);
    enemy.diff = 0;
    enemy.enemyId = 15;
    auto &tamed = Add<KillEnemyTaskModel>(models, 5);
    // This value does not bind the task to a difficulty. The taming step finishes it while the
    // difficulty is 1.
    tamed.diff = 4;
    tamed.isXunhua = true;
    tamed.killCount = 2;
    // Type 0 is about character levels and type 1 about talents, and the STRENGTHEN event passes
    // the same number as its second argument.
    Add<StrengthenTaskModel>(models, 6).strengthenType = 0;
    Add<StrengthenTaskModel>(models, 7).strengthenType = 1;
    auto &videos = Add<WatchMovieTaskModel>(models, 8);
    videos.count = 2;
    videos.isJinbi = true;
    videos.jinbi = 120;
    return models;
}

// Writes one digit per task in list order: 0 is unfinished, 1 finished and 2 collected. "11111102"
// thus means that task 7 is still open and the reward of task 8 has been taken. It relies on the
// states having single-digit values.
std::string States(const TaskManager &tasks) {
    std::string states;
    for (const auto &item : tasks.taskList())
        states += std::to_string(static_cast<int>(item->taskFinishType));
    return states;
}

// Events drive each task from UnFinish to Finish (its condition met at the event) and the
// collect to Collect, which is final; every state is stored.
TEST(TaskTest, EventsFinishTheTasksWhoseConditionTheyMeet) {
    struct Step {
        const char *name;
        std::function<void(TaskManager &)> event;
        const char *states; // of tasks 1..8
    };
    const Step steps[] = {
        {"a kill at another difficulty finishes nothing",
         [](TaskManager &t) {
             LevelManager::difficulty = 0;
             // Already above the 3 that task 3 asks for, yet nothing finishes: the difficulty is
             // 0, not 2, and enemy 1 is not the 15 of task 4.
             KillEnemyCountManager::killEnemyCount = 5;
             t.CheckTaskFinish(TaskType::KILL_ENEMY, 1);
         },
         "00000000"},
        {"enemy 15 at difficulty 2: the count reached earlier finishes there, the kill of 15 does not",
         [](TaskManager &t) {
             LevelManager::difficulty = 2;
             // The total is still 5 from the step before, so this event completes task 3 by count,
             // while task 4 waits for difficulty 0.
             t.CheckTaskFinish(TaskType::KILL_ENEMY, 15);
         },
         "00100000"},
        {"enemy 15 at its difficulty",
         [](TaskManager &t) {
             LevelManager::difficulty = 0;
             t.CheckTaskFinish(TaskType::KILL_ENEMY, 15);
         },
         "00110000"},
        {"a win of level 7 at difficulty 0 is the wrong difficulty",
         [](TaskManager &t) {
             LevelManager::difficulty = 0;
             LevelManager::currentFightLevel = 7;
             t.CheckTaskFinish(TaskType::FINISH_LEVEL);
         },
         "00110000"},
        {"a replay of level 7 at difficulty 1 finishes both tasks of that condition",
         [](TaskManager &t) {
             // The level is still 7 from the previous step, so the difficulty is the one thing
             // that changes.
             LevelManager::difficulty = 1;
             t.CheckTaskFinish(TaskType::FINISH_LEVEL);
         },
         "11110000"},
        {"taming reaches the count at any difficulty",
         [](TaskManager &t) {
             KillEnemyCountManager::xunhuaEnemyCount = 2;
             t.CheckTaskFinish(TaskType::KILL_ENEMY, 2);
         },
         "11111000"},
        {"a talent upgrade never finishes while the talents are not all at their highest",
         [](TaskManager &t) { t.CheckTaskFinish(TaskType::STRENGTHEN, 1); }, "11111000"},
        {"a level-up with every character at its highest finishes the character task only",
         [](TaskManager &t) {
             // Raises the levels directly in the static map, without paying for upgrades. The
             // talent event sent first must not be satisfied by them; the character event after it
             // is.
             for (auto &[type, level] : CharacterLevelManager::characterLevelMap)
                 level = CharacterLevelManager::GetHighestLevel(type);
             t.CheckTaskFinish(TaskType::STRENGTHEN, 1);
             t.CheckTaskFinish(TaskType::STRENGTHEN, 0);
         },
         "11111100"},
        {"one video is not enough",
         [](TaskManager &t) {
             WatchMovieManager::AddWatchMovieCount();
             t.CheckTaskFinish(TaskType::WATCH_MOVIE);
         },
         "11111100"},
        {"the second one is",
         [](TaskManager &t) {
             WatchMovieManager::AddWatchMovieCount();
             t.CheckTaskFinish(TaskType::WATCH_MOVIE);
         },
         "11111101"},
        {"collecting pays the gold", [](TaskManager &t) { EXPECT_EQ(t.Collect(8), TaskManager::kCollected); },
         "11111102"},
        {"a collected task is final",
         [](TaskManager &t) {
             // The second collect is refused, and the event that follows must not take the task
             // back from 2 to 1, although the video count is still high enough.
             EXPECT_EQ(t.Collect(8), TaskManager::kNotCollectable);
             t.CheckTaskFinish(TaskType::WATCH_MOVIE);
         },
         "11111102"},
        {"an unfinished or unknown task cannot be collected",
         [](TaskManager &t) {
             // Task 7 exists but was never finished, while no task has the id 99. Both get the
             // same answer.
             EXPECT_EQ(t.Collect(7), TaskManager::kNotCollectable);
             EXPECT_EQ(t.Collect(99), TaskManager::kNotCollectable);
         },
         "11111102"},
    };
    test::ProgressTestGame g;
    g.tasks().Load(FixtureTasks());
    // The steps cannot be reordered or run alone, since the expected string adds up all that
    // happened before.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.event(g.tasks());
        EXPECT_EQ(States(g.tasks()), s.states);
        // A key that was never written reads as -1, which matches no state. With a default of 0 a
        // missing row would pass for an unfinished task.
        for (const auto &item : g.tasks().taskList())
            EXPECT_EQ(g.store().GetInt(item->key, -1), static_cast<int>(item->taskFinishType)) << item->key;
    }
    // Exactly one payment of 120: the refused second collect added nothing.
    EXPECT_EQ(g.coins().GetCoin(CoinType::jinbi), 120);
    // A restart resumes every task where it was.
    g.Restart();
    // The new run does not know the test's list, so it is loaded again, and the states have to
    // come back from the store.
    g.tasks().Load(FixtureTasks());
    EXPECT_EQ(States(g.tasks()), "11111102");
}

TEST(TaskTest, AKillEventWithoutItsEnemyTypeFinishesNothing) {
    test::ProgressTestGame g;
    Models models;
    Add<KillEnemyTaskModel>(models, 1).isXunhua = true;
    g.tasks().Load(std::move(models));
    g.tasks().CheckTaskFinish(TaskType::KILL_ENEMY);
    EXPECT_EQ(States(g.tasks()), "0");
}

TEST(TaskTest, TheShippedTasksCoverEveryKind) {
    test::ProgressTestGame g;
    std::set<TaskType> kinds;
    // The set drops repeats, so its size is the number of different kinds, however many tasks
    // there are of each.
    for (const auto &item : g.tasks().taskList())
        kinds.insert(item->model->taskType);
    EXPECT_EQ(kinds.size(), 4u);
}

} // namespace
