#pragma once

#include <cstdint>

// A position and a scale. Kept: nothing uses it.
struct ScaleInfo {
    int32_t x = 0;
    int32_t y = 0;
    float scale = 0.0f;
};
