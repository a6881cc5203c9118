#pragma once

#include <string_view>

// The path finder's one way out to the process log. The log is thread-safe, so the search worker
// may report through it too; this is the only place the library reaches into the engine.
namespace Lattice::PathFinding::pathlog {

void Error(std::string_view message);
void Warning(std::string_view message);

} // namespace Lattice::PathFinding::pathlog
