#pragma once

#include <cstdint>

// The hit reaction a character's BeatenController is running.
enum class BeatenMoveType : int32_t { NOT_MOVE = 0, BACK = 1, ATTRACT = 2, BREAK_UP = 3 };
