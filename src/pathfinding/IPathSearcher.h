#pragma once

#include <optional>
#include <vector>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

// The point-to-point search the world runs while it loads: the stored lines between two portals
// of one grid and the paths along way-point links. The world holds exactly one; the real grid
// search plugs in here, and tests inject a scripted one.
class IPathSearcher {
public:
    virtual ~IPathSearcher() = default;

    // The walk from `from` to `to`: the points to walk to in order, without `from` itself, ending
    // at the centre of `to`'s cell. None when the search fails (a point on no cell).
    virtual std::optional<std::vector<Vector3>> Search(const Vector3 &from, const Vector3 &to, bool smooth) = 0;
};

} // namespace Lattice::PathFinding
