#pragma once

#include <string>
#include <string_view>

#include "pathfinding/Vector3.h"

// The path finder's one way out to the process log. The log is thread-safe, so the search worker
// may report through it too; this is the only place the library reaches into the engine.
namespace Lattice::PathFinding::pathlog {

void Error(std::string_view message);
void Warning(std::string_view message);

// "x, y, z", each in the shortest decimal form that reads back as the same float ("1", "2.5").
std::string Coordinates(const Vector3 &point);

} // namespace Lattice::PathFinding::pathlog
