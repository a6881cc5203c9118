#pragma once

#include <functional>
#include <string_view>

namespace Lattice::PathFinding {

// A hook a search calls at its named stages ("astar", "smooth", "portals", "end leg"); empty in
// the game. Tests make it throw to prove that a failing search answers once and leaves no trace.
using SearchProbe = std::function<void(std::string_view stage)>;

inline void Probe(const SearchProbe *probe, std::string_view stage) {
    if (probe && *probe)
        (*probe)(stage);
}

} // namespace Lattice::PathFinding
