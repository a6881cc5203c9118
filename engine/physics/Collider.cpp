/*
 * Puts a collider into the current PhysicsWorld when it is enabled and takes it out when disabled;
 * without a world both do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform *RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

void Collider::OnEnable() {
    if (PhysicsWorld *world = PhysicsWorld::Current())
        world->Add(this);
}

void Collider::OnDisable() {
    if (PhysicsWorld *world = PhysicsWorld::Current())
        world->Remove(this);
}

}  // namespace engine
