/*
 * Turns a list of turning cells into a shorter walk. Calculate runs Build inside a catch and hands
 * the outcome to the listener; Build moves an anchor from corner to corner and asks MoveDirectly
 * which later cell it can still reach in a straight line. MoveDirectly changes nothing and can be
 * called by itself, while Build refills the member lists on each call, so one object serves one
 * smoothing at a time.
 */
#include "pathfinding/Smooth.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "pathfinding/Cell.h"
#include "pathfinding/Grid.h"
#include "pathfinding/IPathListener.h"
#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

namespace {

bool Contains(const std::vector<int> &list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The side of a step by (dx, dz) in -1..1, In for no step.
SideType StepSide(int dx, int dz) {
    for (int i = 0; i < 8; ++i)
        if (kSideOffsets[i].dx == dx && kSideOffsets[i].dz == dz)
            return Cell::IndexToSideType(i);
    return SideType::In;
}

} // namespace

void Smooth::Calculate(const std::vector<Cell *> &path, IPathListener *listener, bool reached) {
    PooledPathData data;
    try {
        data = Build(path);
        data->isReached = reached;
    } catch (const std::exception &error) {
        pathlog::Error(std::string("smooth execption : ") + error.what());
        data.reset();
    }
    if (!listener) {
        pathlog::Error("smooth pathcallback is null");
        return;
    }
    listener->OnPathCallback(std::move(data));
}

PooledPathData Smooth::Build(const std::vector<Cell *> &path) {
    Probe(_probe, "smooth");
    cellDraw.clear();
    PooledPathData data = PathData::Create();
    if (path.empty())
        return data;
    const int last = static_cast<int>(path.size()) - 1;
    Vector3 anchor = path[0]->positionInWorld;
    int index = 0;
    // Each round moves the anchor on by at least one turning cell.
    for (int round = 0; round <= last; ++round) {
        canMoveList.clear();
        cantMoveList.clear();
        int lo = index;
        int hi = last;
        int mid = (index + last) / 2;
        // Bisection with lo as the last cell reached and hi as the bound. With index 0 and last 8,
        // mid is 4; if 4 passes, 6 fails and 5 passes, lo ends at 5 and path[5] becomes the
        // corner.
        for (;;) {
            // The next turning cell is accepted without a test: the path already leads there, and
            // this lets the round advance even if no farther cell is in a straight line.
            const bool reachable =
                mid == index + 1 || MoveDirectly(anchor, path[static_cast<std::size_t>(mid)]->positionInWorld,
                                                 path[static_cast<std::size_t>(index)]);
            if (reachable) {
                canMoveList.push_back(mid);
                lo = mid;
            } else {
                cantMoveList.push_back(mid);
                hi = mid;
            }
            if (lo == hi)
                break;
            if (hi == lo + 1) {
                // hi may still be the untested last cell, since mid rounds down: with lo 7 and hi
                // 8 the middle would be 7 again, so 8 is tried by itself once.
                if (Contains(canMoveList, lo) && !Contains(cantMoveList, hi)) {
                    mid = hi;
                    continue;
                }
                break;
            }
            mid = (lo + hi) / 2;
        }
        if (lo == last) {
            data->path.push_back(path[static_cast<std::size_t>(last)]->positionInWorld);
            return data;
        }
        Cell *corner = path[static_cast<std::size_t>(lo)];
        cellDraw.push_back(corner);
        data->path.push_back(corner->positionInWorld);
        anchor = corner->positionInWorld;
        index = lo;
    }
    // Unreachable: every round advances. Ending on the target keeps the walk whole regardless.
    data->path.push_back(path.back()->positionInWorld);
    return data;
}

bool Smooth::MoveDirectly(const Vector3 &from, const Vector3 &to, const Cell *fromCell) const {
    if (!fromCell || !from.IsFinite() || !to.IsFinite())
        return false;
    const Grid *grid = fromCell->GetGrid();
    // Only the start cell's grid is consulted, so a target outside it is not directly reachable.
    std::optional<Grid::IndexPair> end = grid->GetIndexPair(to);
    if (!end)
        return false;
    int x = fromCell->GetIndexXInGrid();
    int z = fromCell->GetIndexZInGrid();
    // Positions in cell units from the grid's lower-left corner.
    const float length = grid->cellLength;
    const double fx = (from.x - grid->LeftSide()) / length;
    const double fz = (from.z - grid->BottomSide()) / length;
    const double dx = (to.x - grid->LeftSide()) / length - fx;
    const double dz = (to.z - grid->BottomSide()) / length - fz;
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepZ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    // An axis without movement gets infinity, so its boundary is never the nearer one. With a cell
    // length of 1 and the left side at 0, going from x 0.5 to 2.5 gives nextX 0.25 and deltaX 0.5:
    // boundaries are crossed at 0.25 and 0.75 of the segment.
    const double inf = std::numeric_limits<double>::infinity();
    // Parameter along the segment of the next vertical and horizontal cell boundary.
    double nextX = stepX > 0 ? (x + 1 - fx) / dx : (stepX < 0 ? (x - fx) / dx : inf);
    double nextZ = stepZ > 0 ? (z + 1 - fz) / dz : (stepZ < 0 ? (z - fz) / dz : inf);
    const double deltaX = stepX != 0 ? 1.0 / std::abs(dx) : inf;
    const double deltaZ = stepZ != 0 ? 1.0 / std::abs(dz) : inf;

    const Cell *current = fromCell;
    // Each step moves one index closer on at least one axis; a walk that strays is not straight.
    const int steps = std::abs(end->x - x) + std::abs(end->y - z);
    // One round more than there are steps, because arrival is noticed at the start of the round
    // after the last step: 3 columns and 2 rows allow 5 steps in 6 rounds.
    for (int step = 0; step <= steps; ++step) {
        if (x == end->x && z == end->y)
            return true;
        int sx = 0;
        int sz = 0;
        if (nextX == nextZ) {
            sx = stepX;
            sz = stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
        } else if (nextX < nextZ) {
            sx = stepX;
            nextX += deltaX;
        } else {
            sz = stepZ;
            nextZ += deltaZ;
        }
        const SideType side = StepSide(sx, sz);
        // In comes up when neither axis moves, which means the points coincide in x and z although
        // the cells differ; there is no side to leave by.
        if (side == SideType::In || !current->CanMoveToNeighbor(side))
            return false;
        const Cell *next = current->GetNeighbor(side);
        if (!next || next->IsBlocked() || next->IsIn())
            return false;
        current = next;
        x += sx;
        z += sz;
    }
    return false;
}

} // namespace Lattice::PathFinding
