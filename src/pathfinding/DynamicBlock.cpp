#include "pathfinding/DynamicBlock.h"

#include <algorithm>
#include <cmath>

#include "pathfinding/Cell.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

namespace {

// Within this squared distance of its end point a block turns toward the other one.
constexpr float kTurnSquare = 0.4f;

} // namespace

void DynamicBlock::InitPos(const Vector3 &p1, const Vector3 &p2) {
    pos1 = p1;
    pos2 = p2;
    _towardFirst = true;
    _direction = {};
}

Vector3 DynamicBlock::Update(float deltTime) {
    Move(deltTime);
    Deal();
    return position;
}

void DynamicBlock::Move(float deltTime) {
    if (Vector3::Square(position, toPos()) < kTurnSquare)
        _towardFirst = !_towardFirst;
    position = Vector3::Lerp(position, toPos(), std::clamp(speed * deltTime, 0.0f, 1.0f));
    _direction = toPos() - position;
}

void DynamicBlock::Deal() {
    for (std::size_t i = _list.size(); i-- > 0;) {
        Cell *cell = _list[i];
        // The cell's own grid: the grid at the cell's centre may exclude it by its height band.
        const float h = cell->GetGrid()->cellHalfLength;
        const Vector3 &centre = cell->positionInWorld;
        if (std::abs(centre.x - position.x) > halfWidth + h || std::abs(centre.z - position.z) > halfLength + h) {
            cell->SetIsIn(false);
            _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    ResetPosition();
    // Kept: a diagonal move marks only its x leading edge, and a block that has not moved marks nothing.
    if (_direction.x > 0.0f)
        RightLine(true);
    else if (_direction.x < 0.0f)
        LeftLine(true);
    else if (_direction.z > 0.0f)
        TopLine(true);
    else if (_direction.z < 0.0f)
        BottomLine(true);
}

void DynamicBlock::ResetPosition() {
    _leftSide = position.x - halfWidth;
    _rightSide = position.x + halfWidth;
    _topSide = position.z + halfLength;
    _bottomSide = position.z - halfLength;
    _leftTopPos = {_leftSide, position.y, _topSide};
    _rightTopPos = {_rightSide, position.y, _topSide};
    _rightBottomPos = {_rightSide, position.y, _bottomSide};
    _leftBottomPos = {_leftSide, position.y, _bottomSide};
    auto place = [this](const Vector3 &corner, Grid *&grid, Grid::IndexPair &pair) {
        grid = _world ? _world->GetGrid(corner) : nullptr;
        if (grid)
            if (auto found = grid->GetIndexPair(corner))
                pair = *found;
    };
    place(_leftTopPos, _leftTopGrid, _leftTopIndexPair);
    place(_rightTopPos, _rightTopGrid, _rightTopIndexPair);
    place(_rightBottomPos, _rightBottomGrid, _rightBottomIndexPair);
    place(_leftBottomPos, _leftBottomGrid, _leftBottomIndexPair);
}

void DynamicBlock::RightLine(bool) {
    MarkEdge(true, _rightBottomGrid, _rightBottomPos, _rightTopGrid, _rightTopPos);
}

void DynamicBlock::LeftLine(bool) {
    MarkEdge(true, _leftBottomGrid, _leftBottomPos, _leftTopGrid, _leftTopPos);
}

void DynamicBlock::TopLine(bool) {
    MarkEdge(false, _leftTopGrid, _leftTopPos, _rightTopGrid, _rightTopPos);
}

void DynamicBlock::BottomLine(bool) {
    MarkEdge(false, _leftBottomGrid, _leftBottomPos, _rightBottomGrid, _rightBottomPos);
}

void DynamicBlock::MarkEdge(bool vertical, Grid *gridA, const Vector3 &cornerA, Grid *gridB, const Vector3 &cornerB) {
    const float from = vertical ? _bottomSide : _leftSide;
    const float to = vertical ? _topSide : _rightSide;
    if (gridA)
        MarkEdgeIn(gridA, vertical, cornerA, from, to);
    if (gridB && gridB != gridA)
        MarkEdgeIn(gridB, vertical, cornerB, from, to);
}

// The part of the edge inside one grid, in that grid's own indices: with both corners in one grid
// this is the corner's column (row) from one corner's row (column) to the other's.
void DynamicBlock::MarkEdgeIn(Grid *grid, bool vertical, const Vector3 &corner, float from, float to) {
    std::optional<Grid::IndexPair> at = grid->GetIndexPair(corner);
    if (!at)
        return;
    if (vertical) {
        auto low = grid->GetIndexPair({corner.x, corner.y, std::max(from, grid->BottomSide())});
        auto high = grid->GetIndexPair({corner.x, corner.y, std::min(to, grid->TopSide())});
        if (low && high)
            SetCellsIsIn1(true, low->y, high->y, at->x, grid);
    } else {
        auto low = grid->GetIndexPair({std::max(from, grid->LeftSide()), corner.y, corner.z});
        auto high = grid->GetIndexPair({std::min(to, grid->RightSide()), corner.y, corner.z});
        if (low && high)
            SetCellsIsIn(true, low->x, high->x, at->y, grid);
    }
}

} // namespace Lattice::PathFinding
