/*
 * Looks both points up through the world, grid first and then cell, and uses the start only as a
 * check: what lies between is not examined and the smoothing flag has no effect.
 */
#include "pathfinding/StandInSearcher.h"

#include "pathfinding/Grid.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

std::optional<std::vector<Vector3>> StandInSearcher::Search(const Vector3 &from, const Vector3 &to, bool) {
    const Grid *fromGrid = _world.GetGrid(from);
    const Grid *toGrid = _world.GetGrid(to);
    const Cell *fromCell = fromGrid ? fromGrid->GetCell(from) : nullptr;
    const Cell *toCell = toGrid ? toGrid->GetCell(to) : nullptr;
    if (!fromCell || !toCell)
        return std::nullopt;
    return std::vector<Vector3>{toCell->positionInWorld};
}

} // namespace Lattice::PathFinding
