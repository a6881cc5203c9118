/*
 * Shared ground snapping for the authoring markers, which call it on each drawing. The height is
 * set from the hit and not added to the old one, so repeated calls over the same ground do not
 * lift the object. Without physics nothing moves.
 */
#include "pathfinding/authoring/authoringDrawing.h"

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "pathfinding/LayerManager.h"

namespace Lattice::PathFinding::authoring {

void SnapOntoTerrain(engine::Transform &transform) {
    const engine::PhysicsWorld *physics = engine::PhysicsWorld::Current();
    if (!physics)
        return;
    const uint32_t terrain = engine::Engine::Current().layers().GetMask({LayerManager::terrian});
    std::optional<engine::RaycastHit> hit =
        physics->Raycast(transform.position() + engine::Vector3(0, 10, 0), engine::Vector3(0, -1, 0), 300.0f, terrain);
    if (hit)
        transform.SetPosition(hit->point + engine::Vector3(0, 0.2f, 0));
}

} // namespace Lattice::PathFinding::authoring
