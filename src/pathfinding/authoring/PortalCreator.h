#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Lattice::PathFinding {

// Authoring component: turns its list of portal markers into a portal file. The mesh numbers its
// portals id * 10, id * 10 + 1, ... in list order, skipping destroyed markers; more than ten
// markers run into the ids of the next mesh, as designed.
class PortalCreator : public engine::Component {
public:
    // Adds a child marker "portal<n>" with a PortalDrawArea and lists it.
    void CreateAPortal();
    // Writes the portal file under root; false when it could not be written (logged).
    bool CreatePortals(const std::filesystem::path &root);
    // Empties the list, destroys every child and starts the numbering again.
    void Clear();

    std::vector<engine::Handle<engine::GameObject>> portalList;
    int32_t id = 0;

private:
    int16_t _currentId = 0;
};

} // namespace Lattice::PathFinding
