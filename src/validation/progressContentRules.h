#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class BaseTaskModel;
class ContentValidator;

// The content rules the player's progress relies on, checked by the content validator.
namespace progressrules {

// The level drop table holds exactly the level ids 1 to 48: the reached level advances one id
// at a time up to 48, and the stars and wins are kept for exactly these ids. Reads the loaded
// table.
void CheckLevelIds(ContentValidator &validator, const std::string &file);

// The tasks: known kinds, unique ids, a difficulty 0..4 for level and kill tasks, a strengthen
// kind 0 or 1, rewards of 0 or more. (Levels and enemies are checked as references.) `dropped`
// holds the id and kind of each task the reader dropped for an unknown kind.
void CheckTasks(ContentValidator &validator, const std::string &file,
                const std::vector<std::unique_ptr<BaseTaskModel>> &tasks,
                const std::vector<std::pair<int, int>> &dropped);

} // namespace progressrules
