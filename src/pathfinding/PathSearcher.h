#pragma once

#include "pathfinding/IPathSearcher.h"
#include "pathfinding/PathSearch.h"

namespace Lattice::PathFinding {

class World;

// The world's own search for the lines and paths it stores while it loads: a smoothed search on
// the calling thread (inside one grid or across grids), under the world's search lock.
class PathSearcher : public IPathSearcher {
public:
    explicit PathSearcher(World &world) : _search(&world) {}

    std::optional<std::vector<Vector3>> Search(const Vector3 &from, const Vector3 &to, bool smooth) override;

private:
    PathSearch _search;
};

} // namespace Lattice::PathFinding
