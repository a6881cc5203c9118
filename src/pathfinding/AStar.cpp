/*
 * Searches a grid with A* and leaves the route as parent links on the cells, read backwards from
 * the returned cell. The open list is sorted by descending f, so the cheapest cell comes off the
 * back; expanded cells move to the close list. Flags on the cells mirror both lists, so Clear has
 * to run between searches, or old entries would affect the next one.
 */
#include "pathfinding/AStar.h"

#include <algorithm>
#include <limits>

#include "pathfinding/Cell.h"
#include "pathfinding/sortedInsertion.h"

namespace Lattice::PathFinding {

// Neither cell may be null. If both are the same, the loop is skipped and that cell is returned
// with a null parent.
Cell *AStar::Calculate(Cell *fromCell, Cell *toCell) {
    const int toX = toCell->GetIndexXInGrid();
    const int toZ = toCell->GetIndexZInGrid();
    fromCell->g = 0.0f;
    fromCell->f = 0.0f;
    fromCell->h = static_cast<float>(fromCell->CalculateH(toX, toZ));
    fromCell->parent = nullptr;
    AddCellIntoOpenList(fromCell);

    Cell *current = fromCell;
    // Ends when the target is taken from the open list, not when it is first seen, so a cheaper
    // way found in between can still replace its parent.
    while (current != toCell && !_openList.empty()) {
        current = GetMinValueCellInOpenList();
        // Occupancy needs no test: an occupied cell's neighbours no longer open their sides into it.
        const uint8_t mask = current->GetNeighborByte();
        for (int bit = 0; bit < 8; ++bit) {
            if ((mask & (1u << bit)) == 0)
                continue;
            Cell *neighbour = current->NeighborAt(bit);
            if (!neighbour || neighbour->isInCloseList || neighbour->IsBlocked())
                continue;
            // CalculateG: 1 along a row or column, 1.414 diagonally.
            const bool straight = neighbour->GetIndexXInGrid() == current->GetIndexXInGrid() ||
                                  neighbour->GetIndexZInGrid() == current->GetIndexZInGrid();
            const float newG = current->g + (straight ? 1.0f : 1.414f);
            if (neighbour->isInOpenList) {
                if (newG < neighbour->g) {
                    // The cell's place depends on f, so it leaves the list before f changes and is
                    // inserted again afterwards. h stays, since the target is the same.
                    RemoveFromOpenList(neighbour);
                    neighbour->isDrawClose = true;
                    neighbour->g = newG;
                    neighbour->parent = current;
                    neighbour->f = newG + neighbour->h;
                    AddCellIntoOpenList(neighbour);
                }
            } else {
                neighbour->parent = current;
                neighbour->g = newG;
                // Kept: the Manhattan estimate, not scaled to the 1.414 diagonal, as designed.
                neighbour->h = static_cast<float>(neighbour->CalculateH(toX, toZ));
                neighbour->f = neighbour->g + neighbour->h;
                AddCellIntoOpenList(neighbour);
            }
        }
    }
    if (current == toCell)
        return toCell;

    // The target was not reached, so the closed cell nearest to it in the world is the answer.
    // Going backwards with a strict comparison gives a tie to the cell closed last.
    Cell *nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = _closeList.size(); i-- > 0;) {
        const float distance = Vector3::Square(_closeList[i]->positionInWorld, toCell->positionInWorld);
        if (distance < best) {
            best = distance;
            nearest = _closeList[i];
        }
    }
    return nearest;
}

// Needs a non-empty open list, which the loop condition in Calculate ensures.
Cell *AStar::GetMinValueCellInOpenList() {
    Cell *cell = _openList.back();
    // Listed before it is flagged, so a failure between the two never leaves a flag without a list.
    _closeList.push_back(cell);
    _openList.pop_back();
    cell->isInOpenList = false;
    cell->isInCloseList = true;
    return cell;
}

void AStar::AddCellIntoOpenList(Cell *cell) {
    InsertSorted(
        _openList, cell, [](const Cell *a, const Cell *b) { return a->f > b->f; },
        [](const Cell *a, const Cell *b) { return a->f == b->f; });
    cell->isInOpenList = true;
}

void AStar::RemoveFromOpenList(Cell *cell) {
    // The list descends in f: the cell sits among the run of cells with its f.
    auto run = std::equal_range(_openList.begin(), _openList.end(), cell,
                                [](const Cell *a, const Cell *b) { return a->f > b->f; });
    auto it = std::find(run.first, run.second, cell);
    // Falls back to a full scan when the cell is not among those with its f. isInOpenList stays
    // set here; the caller inserts the cell again at once.
    if (it == run.second)
        it = std::find(_openList.begin(), _openList.end(), cell);
    if (it != _openList.end())
        _openList.erase(it);
}

// Leaves g, h, f and parent alone, so a found route can still be followed; the next search
// rewrites them on each cell it meets.
void AStar::Clear() {
    for (Cell *cell : _openList)
        cell->isInOpenList = false;
    for (Cell *cell : _closeList)
        cell->isInCloseList = false;
    _openList.clear();
    _closeList.clear();
}

} // namespace Lattice::PathFinding
