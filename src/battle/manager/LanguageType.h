#pragma once

// The display languages; the values are stored under "language".
enum class LanguageType {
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
