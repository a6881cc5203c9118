#pragma once

#include "engine/core/Vector3.h"
#include "pathfinding/Vector3.h"

// Between the engine's vectors and the path finder's own, for the path finder's scene components.
namespace Lattice::PathFinding {

inline Vector3 FromEngine(const engine::Vector3 &v) {
    return {v.x, v.y, v.z};
}

inline engine::Vector3 ToEngine(const Vector3 &v) {
    return {v.x, v.y, v.z};
}

} // namespace Lattice::PathFinding
