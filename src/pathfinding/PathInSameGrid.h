#pragma once

#include <vector>

#include "pathfinding/AStar.h"
#include "pathfinding/SearchProbe.h"
#include "pathfinding/Smooth.h"

namespace Lattice::PathFinding {

class Cell;
class Grid;
class PathRequestData;

// The search inside one grid: A* from the start's cell toward the target's, the turning cells of
// its result, then smoothing (or the plain centres) and the request's listener. An unreachable
// target is no failure: the walk leads to the reachable cell nearest it. The search lists are
// cleared before the listener runs, so a listener may start the next search at once.
class PathInSameGrid {
public:
    // False (listener told none, one error line) when the start or the end lies on no cell.
    bool Calculate(Grid &grid, const PathRequestData &request);
    // Both cells exist; else logs "fromCell is Null : " or "toCell == null : " with the point and
    // tells the listener none.
    bool IsValid(const Cell *fromCell, const Cell *toCell, const PathRequestData &request);
    // The turning cells from the start to resultCell: the start, every cell where the step
    // direction changes, and resultCell.
    const std::vector<Cell *> &GetPath(Cell *resultCell);
    // Smoothing, or the centres of the turning cells, then the listener.
    void Smooth(const PathRequestData &request, bool smooth, const std::vector<Cell *> &path, bool reached);
    void Clear();

    void SetProbe(const SearchProbe *probe);
    // Where the turning cells of every search are appended, for drawing; none to stop.
    void SetTurningCellTrace(std::vector<const Cell *> *trace) { _trace = trace; }

private:
    class Smooth _smooth;
    AStar _astar;
    std::vector<Cell *> _path;
    const SearchProbe *_probe = nullptr;
    std::vector<const Cell *> *_trace = nullptr;
};

} // namespace Lattice::PathFinding
