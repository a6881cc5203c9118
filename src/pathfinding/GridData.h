#pragma once

#include <cstdint>
#include <vector>

#include "pathfinding/CellData.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

// The record of a grid file: a rectangle of precisionX by precisionZ square cells around its
// centre, of which only the listed cells exist.
struct GridData {
    int16_t id = 0;
    Vector3 positionInWorld;
    int16_t precisionX = 0;
    int16_t precisionZ = 0;
    float height = 0.0f;
    int16_t cellPrecision = 0;
    float cellHalfLength = 0.0f;
    float heightTop = 0.0f;
    float heightBottom = 0.0f;
    std::vector<CellData> cellList;

    friend bool operator==(const GridData &, const GridData &) = default;
};

} // namespace Lattice::PathFinding
