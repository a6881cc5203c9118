#pragma once

#include <cstdint>

#include "pathfinding/Portal.h"

namespace Lattice::PathFinding {

class Grid;

// A portal placed on a cross-grid search's start or end for the length of that search: linked to
// every real portal of its grid by a straight line, unlinked at the clean-up. Temporary ids come
// from one sorted list shared by every search; a portal holds its id while it is placed.
class TempPortal : public Portal {
public:
    explicit TempPortal(World &world);
    ~TempPortal() override;

    // Takes the point as its position, forgets any predecessor and distance, takes an id and links
    // into the grid.
    void Init(const Vector3 &point, Grid &grid);
    // Releases its id, then unlinks it (real neighbours and their lines).
    void ClearAllNeighbors() override;
    // Removes its id from the list of ids in use when it holds one.
    void RemoveId();

    // The smallest id not in use, now in use.
    static int32_t GetAValidID();
    // Gives an id back (no effect for one not in use).
    static void ReleaseID(int32_t id);
    static std::size_t IdsInUse();

private:
    bool _holdsId = false;
};

} // namespace Lattice::PathFinding
