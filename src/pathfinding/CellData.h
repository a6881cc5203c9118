#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Lattice::PathFinding {

// One stored cell of a grid file: its indices, blocked flag, side mask (bit s open = a walker may
// leave toward side s) and its height samples keyed by sub-square (sx * cellPrecision + sz).
struct CellData {
    int16_t indexXInGrid = 0;
    int16_t indexZInGrid = 0;
    // Samples in insertion order, which is also their order in the file.
    std::vector<std::pair<int16_t, float>> hightDic;
    bool isBlocked = false;
    uint8_t neighbors = 0;
    // Never stored or read.
    uint8_t cellType = 0;

    friend bool operator==(const CellData &, const CellData &) = default;
};

} // namespace Lattice::PathFinding
