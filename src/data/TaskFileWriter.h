#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class BaseTaskModel;

// The authoring writer of the task file; nothing in the game calls it.
class TaskFileWriter {
public:
    using TaskList = std::vector<std::unique_ptr<BaseTaskModel>>;

    // Writes "<assetRoot>/task/task.txt" (folders created when missing), replacing the file only
    // once the new text is complete. False, with an error line, when the write fails.
    static bool Save(const TaskList &buffModelList, const std::filesystem::path &assetRoot);
    static std::string ToText(const TaskList &buffModelList);
};
