#pragma once

#include "pathfinding/IPathSearcher.h"

namespace Lattice::PathFinding {

class World;

// Until the grid search exists: a walk straight to the centre of the target's cell, none when
// either point lies on no cell of the world's grids.
class StandInSearcher : public IPathSearcher {
public:
    explicit StandInSearcher(const World &world) : _world(world) {}

    std::optional<std::vector<Vector3>> Search(const Vector3 &from, const Vector3 &to, bool smooth) override;

private:
    const World &_world;
};

} // namespace Lattice::PathFinding
