#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseTaskModel.h"

class StringBuffer;

namespace engine {
class AssetStore;
}

// Reads the task file "task/task" (comma tokens) into task records in file order. A missing file
// logs an error line naming it; a file that does not parse logs one "format failure" line. Either
// way the result is none.
class TaskFileReader {
public:
    using TaskList = std::vector<std::unique_ptr<BaseTaskModel>>;

    static std::optional<TaskList> Read();
    static std::optional<TaskList> Read(const std::string &file);
    static std::optional<TaskList> Read(const std::string &file, engine::AssetStore &store);
    static std::optional<TaskList> Read(StringBuffer &sb, std::string_view source = "a task text");
};
