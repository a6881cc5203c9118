#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// 32-bit ARGB pixels owned by someone else: a PixelBuffer, or the part of the frame surface a
// camera drew into, which post effects change in place. Rows are stored top row first, stride
// pixels apart.
struct ImageView {
    uint32_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    bool empty() const { return !pixels || width <= 0 || height <= 0; }
    uint32_t *Row(int topRow) const { return pixels + static_cast<std::ptrdiff_t>(topRow) * stride; }
    // Bottom-left origin, like every engine coordinate; no bounds check.
    uint32_t &At(int x, int y) const { return Row(height - 1 - y)[x]; }
};

} // namespace engine
