#pragma once

#include <cstdint>

// The display languages; the values are stored under "language" and are also the order of the
// text columns of "config/translate".
enum class LanguageType : int32_t {
    chinese = 0,
    english = 1,
    fanwen = 2,
    japanese = 3,
    germany = 4,
    korea = 5,
    italy = 6,
    russian = 7,
    portuguese = 8,
    france = 9,
    spanish = 10,
};
