/*
 * Checks level ids and tasks against the limits of the stored progress and the game's task kinds.
 * CheckLevelIds reads the already loaded LevelDropConfig::dataMap, while CheckTasks works on
 * parsed tasks and on the id and kind pairs of those that were dropped. Both report to the
 * validator and change none of the data, and neither depends on the other having run.
 */
#include "validation/progressContentRules.h"

#include <map>
#include <set>

#include "data/FinishLevelTaskModel.h"
#include "data/KillEnemyTaskModel.h"
#include "data/LevelDropConfig.h"
#include "data/StrengthenTaskModel.h"
#include "validation/ContentValidator.h"

namespace progressrules {

namespace {

constexpr int kFirstLevel = 1;
// The messages below spell out 1 to 48, and 0 to 4 for the difficulties, so they must change along
// with these constants.
constexpr int kLastLevel = 48;
constexpr int kDifficulties = 5;
// The task file is one line of tokens.
constexpr int kTaskLine = 1;

// "14-20, 31" for the sorted ids.
std::string Ranges(const std::vector<int> &ids) {
    // Expects ascending ids without duplicates; a repeated id would break a run in two.
    std::string text;
    for (size_t i = 0; i < ids.size();) {
        size_t j = i;
        // Moves j to the end of the run that starts at i. For 14, 15, 16, 31 it stops at index 2,
        // giving "14-16"; the next pass starts at index 3 and adds ", 31".
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += std::to_string(ids[i]);
        if (j > i)
            text += "-" + std::to_string(ids[j]);
        i = j + 1;
    }
    return text;
}

} // namespace

void CheckLevelIds(ContentValidator &validator, const std::string &file) {
    // An empty table is passed over here instead of being reported as 48 missing levels.
    if (LevelDropConfig::dataMap.empty())
        return;
    std::set<int> ids;
    for (const auto &[id, row] : LevelDropConfig::dataMap) {
        ids.insert(id);
        if (id < kFirstLevel || id > kLastLevel)
            validator.Problem(file, row->sourceLine,
                              "level id " + std::to_string(id) + " is outside 1..48, the levels the progress keeps");
    }
    std::vector<int> missing;
    // Counting upwards yields the sorted, unique list that Ranges needs.
    for (int id = kFirstLevel; id <= kLastLevel; ++id)
        if (!ids.count(id))
            missing.push_back(id);
    if (!missing.empty())
        validator.Problem(file, 0, "the level ids must run from 1 to 48 without gaps; missing " + Ranges(missing));
}

void CheckTasks(ContentValidator &validator, const std::string &file,
                const std::vector<std::unique_ptr<BaseTaskModel>> &tasks,
                const std::vector<std::pair<int, int>> &dropped) {
    // Dropped tasks are absent from the tasks list, so they are reported from their id and kind
    // alone.
    for (const auto &[id, kind] : dropped)
        validator.Problem(file, kTaskLine,
                          "task " + std::to_string(id) + " has the unknown kind " + std::to_string(kind) +
                              "; the game drops it and misreads what follows");
    std::map<int, int> seen;
    for (const auto &task : tasks) {
        std::string name = "task " + std::to_string(task->id);
        // Comparing with exactly 2 gives one message per id, even if the id occurs three or more
        // times.
        if (++seen[task->id] == 2)
            validator.Problem(file, kTaskLine, name + " is listed twice; both share one stored state");
        if (task->zuanshi < 0 || task->jinbi < 0)
            validator.Problem(file, kTaskLine, name + " has a negative reward");
        // Stays 0 for tasks that carry no difficulty, which passes the range check below.
        int diff = 0;
        // The static_cast has no runtime check: it relies on taskType matching the object's real
        // class. The same holds for the two casts below.
        if (task->taskType == TaskType::FINISH_LEVEL)
            diff = static_cast<const FinishLevelTaskModel &>(*task).diff;
        if (task->taskType == TaskType::KILL_ENEMY)
            diff = static_cast<const KillEnemyTaskModel &>(*task).diff;
        if (diff < 0 || diff >= kDifficulties)
            validator.Problem(file, kTaskLine,
                              name + " names the difficulty " + std::to_string(diff) + "; there are 0 to 4");
        if (task->taskType == TaskType::STRENGTHEN) {
            int kind = static_cast<const StrengthenTaskModel &>(*task).strengthenType;
            // Any other kind makes a task that cannot finish, so it is reported although the task
            // itself parsed.
            if (kind != 0 && kind != 1)
                validator.Problem(file, kTaskLine,
                                  name + " strengthens the kind " + std::to_string(kind) +
                                      "; only 0 (characters) and 1 (talents) can finish");
        }
    }
}

} // namespace progressrules
