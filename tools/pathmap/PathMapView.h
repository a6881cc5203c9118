#pragma once

#include <vector>

#include "engine/render/PixelBuffer.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {
class Cell;
class World;
} // namespace Lattice::PathFinding

namespace pathmap {

// A top view of a loaded world (x to the right, z up): cells by state (walkable light, blocked
// brown, occupied amber, holes dark), closed sides as red marks on the cell's edges and corners,
// portals as violet discs with their stored lines in cyan, way-points as yellow squares with the
// stored path of each link in green, drawn a little to the right of its direction so the two
// directions of a link stay apart.
// A search drawn over the view: the turning cells of its grid legs outlined in orange, the walk as a
// thick magenta line from the start (green) to its end, the target in red.
struct SearchOverlay {
    Lattice::PathFinding::Vector3 from;
    Lattice::PathFinding::Vector3 to;
    std::vector<Lattice::PathFinding::Vector3> path;
    std::vector<const Lattice::PathFinding::Cell *> turningCells;
};

engine::PixelBuffer RenderTopView(const Lattice::PathFinding::World &world, const SearchOverlay *search = nullptr);

} // namespace pathmap
