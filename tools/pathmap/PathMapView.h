#pragma once

#include "engine/render/PixelBuffer.h"

namespace Lattice::PathFinding {
class World;
}

namespace pathmap {

// A top view of a loaded world (x to the right, z up): cells by state (walkable light, blocked
// brown, occupied amber, holes dark), closed sides as red marks on the cell's edges and corners,
// portals as violet discs with their stored lines in cyan, way-points as yellow squares with the
// stored path of each link in green, drawn a little to the right of its direction so the two
// directions of a link stay apart.
engine::PixelBuffer RenderTopView(const Lattice::PathFinding::World &world);

} // namespace pathmap
