#pragma once

#include <cstddef>
#include <vector>

#include "pathfinding/GridData.h"
#include "support/RandomGridMaps.h"

// The grid search benchmarks' maps: 512 x 512, one per map kind of test::kGridMapKinds (fixed
// seeds), each with 1,000 connected start and goal pairs and their optimum. Made on first use.
struct GridSearchMap {
    Lattice::PathFinding::GridData map;
    std::vector<test::CellPair> pairs;
};

inline constexpr int kGridSearchSide = 512;
inline constexpr int kGridSearchPairs = 1000;

const GridSearchMap &GridSearchMapOf(std::size_t kind);
