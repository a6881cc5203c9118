#include "pathfinding/pathLog.h"

#include "engine/core/Log.h"

namespace Lattice::PathFinding::pathlog {

void Error(std::string_view message) {
    engine::Log::Error(message);
}

void Warning(std::string_view message) {
    engine::Log::Warning(message);
}

} // namespace Lattice::PathFinding::pathlog
