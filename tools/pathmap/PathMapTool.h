#pragma once

#include <ostream>
#include <string>

namespace Lattice::PathFinding {
class World;
}

namespace pathmap {

// The pathmap command: loads grids, portal meshes and way-point nets from a data root the way the
// game's loader does, prints every refusal (one line each, to err) and a summary (to out), and
// optionally renders a top view, writes map files from a text picture or a generator scene, and
// searches a path between two ground points. Returns the exit code:
// 0 clean, 1 when something was refused or could not be written or no path was found, 2 on a usage
// error.
int RunPathMap(int argc, const char *const *argv, std::ostream &out, std::ostream &err);

// Grids, cells, portals, stored lines and nets of a loaded world, one line each.
std::string Summary(const Lattice::PathFinding::World &world);

} // namespace pathmap
