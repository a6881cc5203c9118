#pragma once

#include <memory>
#include <string>

#include "data/TaskType.h"

// One task of "task/task": texts, kind and reward; the kinds add what their check needs.
class BaseTaskModel {
public:
    explicit BaseTaskModel(TaskType type) : taskType(type) {}
    virtual ~BaseTaskModel() = default;
    BaseTaskModel(const BaseTaskModel &) = delete;
    BaseTaskModel &operator=(const BaseTaskModel &) = delete;

    // A new record of that kind; none for a kind outside 0 to 3.
    static std::unique_ptr<BaseTaskModel> Create(int type);

    int id = 0;
    int translateId = 0;
    int translateContentId = 0;
    TaskType taskType;
    // The reward is gold (jinbi) instead of diamonds (zuanshi).
    bool isJinbi = false;
    int zuanshi = 0;
    int jinbi = 0;
    // Sprite key of the task picture.
    std::string icon;
};
