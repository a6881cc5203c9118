#pragma once

#include <cstdint>

// The task kinds of the task file.
enum class TaskType : int32_t { FINISH_LEVEL = 0, KILL_ENEMY = 1, STRENGTHEN = 2, WATCH_MOVIE = 3 };
