/*
 * Snaps a portal marker to the ground whenever it is drawn, even without a DebugDraw, then
 * outlines its footprint if there is one.
 */
#include "pathfinding/authoring/PortalDrawArea.h"

#include "engine/core/Transform.h"
#include "engine/runtime/DebugDraw.h"
#include "pathfinding/authoring/authoringDrawing.h"

namespace Lattice::PathFinding {

void PortalDrawArea::OnDrawGizmos() {
    authoring::SnapOntoTerrain(*transform());
    if (engine::DebugDraw *draw = engine::DebugDraw::Current())
        draw->DrawBox(transform()->position(), {width, 2.0f, length}, engine::Color::White());
}

} // namespace Lattice::PathFinding
