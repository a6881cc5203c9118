/*
 * Encodes nine text positions as a grid, so that column and row come from arithmetic on the value.
 */
#pragma once

#include "engine/core/FieldTraits.h"

namespace engine {

// Where text sits in its rectangle.
enum class TextAnchor {
    // Three per row, left to right: reordering breaks both the arithmetic and the numbers in
    // EnumNames.
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <> struct EnumNames<TextAnchor> {
    static constexpr std::pair<const char *, int> values[] = {
        {"UpperLeft", 0},   {"UpperCenter", 1}, {"UpperRight", 2},  {"MiddleLeft", 3}, {"MiddleCenter", 4},
        {"MiddleRight", 5}, {"LowerLeft", 6},   {"LowerCenter", 7}, {"LowerRight", 8}};
};

// 0 left, 1 centre, 2 right; 0 upper, 1 middle, 2 lower.
inline int HorizontalPart(TextAnchor a) {
    // MiddleRight is 5: 5 % 3 gives column 2, and 5 / 3 gives row 1.
    return static_cast<int>(a) % 3;
}
inline int VerticalPart(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

} // namespace engine
