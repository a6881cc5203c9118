#pragma once

#include <cstdint>

// A task's state, as stored under its key: condition not met, met but the reward not taken,
// reward taken (final).
enum class TaskFinishType : int32_t { UnFinish = 0, Finish = 1, Collect = 2 };
