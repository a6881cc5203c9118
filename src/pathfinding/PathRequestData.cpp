/*
 * Resets a request, releasing its hold on the listener's owner.
 */
#include "pathfinding/PathRequestData.h"

namespace Lattice::PathFinding {

void PathRequestData::Init() {
    pathListener = nullptr;
    listenerOwner.reset();
    isSmooth = false;
}

} // namespace Lattice::PathFinding
