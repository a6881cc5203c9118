#pragma once

#include <vector>

namespace Lattice::PathFinding {

class Cell;

// The A* search over one grid's cells: eight sides, step cost 1 straight and 1.414 diagonal, the
// Manhattan estimate in cell indices. The open list is an array kept in descending f, so the
// cheapest cell is taken from the end; ties follow the insertion rule of AddCellIntoOpenList. The
// scratch lives in the cells; Clear resets the flags of every cell the search touched.
class AStar {
public:
    // toCell when it was reached, else the closed cell nearest it (squared 3-D distance between
    // centres; of equals the one closed last).
    Cell *Calculate(Cell *fromCell, Cell *toCell);
    // Removes the last (cheapest) open cell and closes it.
    Cell *GetMinValueCellInOpenList();
    // Sorted insertion: with one element an equal f goes after it (taken first), with more an equal f
    // goes in front of the equal cell the binary search meets (taken after it).
    void AddCellIntoOpenList(Cell *cell);
    // Resets isInOpenList of the open cells and isInCloseList of the closed ones and empties both
    // lists; g, h, f and parent stay.
    void Clear();

    const std::vector<Cell *> &OpenList() const { return _openList; }
    const std::vector<Cell *> &CloseList() const { return _closeList; }

private:
    void RemoveFromOpenList(Cell *cell);

    std::vector<Cell *> _openList;
    std::vector<Cell *> _closeList;
};

} // namespace Lattice::PathFinding
