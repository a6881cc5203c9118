#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Component.h"

namespace Lattice::PathFinding {

class World;

// Authoring component: saves every generator below its object in one go: the grids first (each
// also registered with the world), then the way-point nets, then the portal meshes.
class CreateAll : public engine::Component {
public:
    // False when a generator failed (each failure logged); the others still save. The files
    // written are appended to written.
    bool Save(const std::filesystem::path &root, World *world = nullptr,
              std::vector<std::filesystem::path> *written = nullptr);
};

} // namespace Lattice::PathFinding
