#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Component.h"

namespace Lattice::PathFinding {

// Authoring component: its child objects, each with a PointDrawArea, are the way points of net id;
// a point's id is its child index.
class NavLineCreator : public engine::Component {
public:
    // Adds a child "Point" with a PointDrawArea.
    void CreateAPoint();
    // Writes the way-point file under root; false when it could not be written (logged). A child
    // without a PointDrawArea is skipped with a warning.
    bool SaveAllPoint(const std::filesystem::path &root);
    // The authoring tool's drawing: every point's id becomes its child index.
    void OnDrawGizmos();

    int32_t id = 0;
};

} // namespace Lattice::PathFinding
