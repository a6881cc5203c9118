#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A stand-in for a physics character mover: an upright capsule (centre, height, radius in the
// object's frame) that walks at a velocity and keeps its feet on the ground found under it by a
// downward ray cast. It does not collide with walls or other movers; ground higher than stepOffset
// above the feet is not climbed onto (the probe starts there), ground lower is stepped down to
// within groundSnapDistance, and without ground the mover keeps its height.
class CharacterController : public Component {
public:
    Vector3 center;
    float height = 2.0f;
    float radius = 0.5f;
    float stepOffset = 0.3f;
    float groundSnapDistance = 10.0f;
    uint32_t groundLayerMask = PhysicsWorld::kDefaultRaycastLayers;

    // Moves by velocity times the frame's delta along x and z (velocity.y is ignored), then stands
    // on the ground under the new position. Returns whether the mover stands on ground.
    bool SimpleMove(const Vector3 &velocity);
    bool isGrounded() const { return _grounded; }
    // The horizontal velocity of the last move.
    Vector3 velocity() const { return _velocity; }

private:
    bool _grounded = false;
    Vector3 _velocity;
};

}  // namespace engine
