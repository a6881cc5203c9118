#pragma once

#include "engine/core/FieldTraits.h"

// Where the drag line is in its life.
enum class LineState { Show = 0, Hiding = 1, Hide = 2 };

template <> struct engine::EnumNames<LineState> {
    static constexpr std::pair<const char *, int> values[] = {{"Show", 0}, {"Hiding", 1}, {"Hide", 2}};
};
