#pragma once

namespace Lattice::PathFinding {

// The physics layers the map generators cast against.
struct LayerManager {
    static constexpr const char *terrian = "Terrain";
    static constexpr const char *blocks = "Blocks";
};

} // namespace Lattice::PathFinding
