#pragma once

#include <memory>
#include <utility>
#include <vector>

class BaseTaskModel;
class ReferenceCollector;
class TokenReader;
class TokenWriter;

// The layout of the task file: a count, then per task id, kind (second in the file, fourth in
// the record), the two text ids, reward and icon, then the kind's fields. A task of an unknown
// kind is dropped without reading further tokens; it still counts toward the count.
namespace taskfile {

using TaskList = std::vector<std::unique_ptr<BaseTaskModel>>;
// `dropped`, when given, receives the id and kind of each task dropped for its unknown kind.
void Transfer(TokenReader &io, TaskList &tasks, std::vector<std::pair<int, int>> *dropped = nullptr);
void Transfer(TokenWriter &io, const TaskList &tasks);
void Transfer(ReferenceCollector &io, const TaskList &tasks);

}  // namespace taskfile
