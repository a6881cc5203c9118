/*
 * Moves an object horizontally, then casts a ray down to set its feet on the ground.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

bool CharacterController::SimpleMove(const Vector3 &velocity) {
    Transform *t = transform();
    float dt = scene().time().deltaTime();
    _velocity = {velocity.x, 0.0f, velocity.z};
    Vector3 position = t->position() + _velocity * dt;
    float feet = position.y + center.y - height * 0.5f;
    _grounded = false;
    if (PhysicsWorld *world = PhysicsWorld::Current()) {
        // With the feet at 0 and the default settings, the probe runs from 0.3 down to -10.
        Ray probe({position.x, feet + stepOffset, position.z}, Vector3::Down());
        if (std::optional<RaycastHit> hit = world->Raycast(probe, stepOffset + groundSnapDistance, groundLayerMask, t)) {
            // Shifts by the difference, as position need not be at the feet.
            position.y += hit->point.y - feet;
            _grounded = true;
        }
    }
    t->SetPosition(position);
    return _grounded;
}

}  // namespace engine
