#pragma once

#include <bit>
#include <cstdint>

namespace Lattice::PathFinding {

// The sides of a cell as mask bits: left/right are -x/+x, bottom/top are -z/+z. Bit index i
// (0..7) is the value 1 << i; None and In are no side.
enum class SideType : int {
    None = -1,
    In = 0,
    LeftBottom = 1,
    Bottom = 2,
    RightBottom = 4,
    Left = 8,
    Right = 16,
    LeftTop = 32,
    Top = 64,
    RightTop = 128,
};

// The (dx, dz) index offset of the side with bit index i.
struct SideOffset {
    int dx;
    int dz;
};
inline constexpr SideOffset kSideOffsets[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

constexpr uint8_t SideBit(SideType side) {
    return static_cast<uint8_t>(static_cast<int>(side) & 0xFF);
}

// The bit index 0..7 of a side, -1 for a value that is not exactly one side bit.
constexpr int SideIndex(SideType side) {
    const auto v = static_cast<unsigned>(static_cast<int>(side));
    return v != 0 && v <= 128 && (v & (v - 1)) == 0 ? std::countr_zero(v) : -1;
}

} // namespace Lattice::PathFinding
