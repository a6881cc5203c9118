/*
 * Keeps a way point on the ground and its links in order each time it is drawn. The upkeep of the
 * links runs even when there is no DebugDraw; only the shapes depend on it.
 */
#include "pathfinding/authoring/PointDrawArea.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/runtime/DebugDraw.h"
#include "pathfinding/authoring/authoringDrawing.h"

namespace Lattice::PathFinding {

void PointDrawArea::OnDrawGizmos() {
    authoring::SnapOntoTerrain(*transform());
    engine::DebugDraw *draw = engine::DebugDraw::Current();
    if (draw)
        draw->DrawCircle(transform()->position(), 2.0f, engine::Color::Gray(), engine::Vector3(0, 1, 0));
    const engine::Handle<PointDrawArea> self(this);
    // From the last to the first, so dropping one leaves the indices still to visit in place.
    for (std::size_t i = neighbors.size(); i-- > 0;) {
        PointDrawArea *neighbour = neighbors[i].Get();
        if (!neighbour || neighbour->isDestroying()) {
            neighbors.erase(neighbors.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        auto &theirs = neighbour->neighbors;
        // The search keeps a link from being added twice. To remove a link, take it out of both
        // lists, or drawing the point that still holds it puts it back.
        if (std::none_of(theirs.begin(), theirs.end(), [this](const auto &h) { return h.Get() == this; }))
            theirs.push_back(self);
        if (draw)
            draw->DrawLine(transform()->position(), neighbour->transform()->position(), engine::Color::Blue());
    }
}

} // namespace Lattice::PathFinding
