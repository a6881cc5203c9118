#pragma once

#include "pathfinding/Block.h"

namespace Lattice::PathFinding {

// A block that shuttles between two end points, easing in toward each, and occupies the cells its
// leading edge sweeps. Each frame it frees the cells whose centre lies more than half a cell
// beyond its rectangle. Its owner calls Update once per frame on the main thread.
class DynamicBlock : public Block {
public:
    void InitPos(const Vector3 &p1, const Vector3 &p2);
    // Move, then Deal; the new position.
    Vector3 Update(float deltTime);
    void Move(float deltTime);
    void Deal();
    // Bounds, corners, the corners' grids and their indices.
    void ResetPosition();

    // Occupy the cells under the named edge; the flag changes nothing.
    void RightLine(bool flag);
    void LeftLine(bool flag);
    void TopLine(bool flag);
    void BottomLine(bool flag);

    const Vector3 &toPos() const { return _towardFirst ? pos1 : pos2; }
    const Vector3 &direction() const { return _direction; }

    float speed = 1.0f;
    Vector3 pos1;
    Vector3 pos2;

private:
    // The cells of a column (vertical) or row of an edge, in the grid of each of its two corners,
    // each grid with its own indices and clipped to its bounds.
    void MarkEdge(bool vertical, Grid *gridA, const Vector3 &cornerA, Grid *gridB, const Vector3 &cornerB);
    void MarkEdgeIn(Grid *grid, bool vertical, const Vector3 &corner, float from, float to);

    bool _towardFirst = true;
    Vector3 _direction;
};

} // namespace Lattice::PathFinding
