#pragma once

#include <vector>

#include "pathfinding/PathData.h"
#include "pathfinding/SearchProbe.h"

namespace Lattice::PathFinding {

class Cell;
class IPathListener;
class Vector3;

// String pulling over a list of turning cells: from each anchor it finds, by bisection, the
// farthest turning cell still reachable in a straight line and walks there, so the path keeps only
// the corners it needs. A straight line is judged by walking the exact cells the segment touches.
class Smooth {
public:
    // The smoothed walk (without the start cell's centre, ending at the last cell's centre), then
    // the listener. A failure while smoothing logs "smooth execption : " and the listener hears
    // none; with no listener "smooth pathcallback is null" is logged.
    void Calculate(const std::vector<Cell *> &path, IPathListener *listener, bool reached);
    // Whether a walker may go straight from `from` (in fromCell) to `to`: every cell the segment
    // touches after fromCell exists, is neither blocked nor occupied, and is entered through a side
    // the previous cell opens. A segment through a cell corner steps diagonally there.
    bool MoveDirectly(const Vector3 &from, const Vector3 &to, const Cell *fromCell) const;

    void SetProbe(const SearchProbe *probe) { _probe = probe; }
    // The cells the last smoothing chose, for drawing.
    const std::vector<Cell *> &CellDraw() const { return cellDraw; }

private:
    PooledPathData Build(const std::vector<Cell *> &path);

    std::vector<Cell *> cellDraw;
    std::vector<int> canMoveList;
    std::vector<int> cantMoveList;
    const SearchProbe *_probe = nullptr;
};

} // namespace Lattice::PathFinding
