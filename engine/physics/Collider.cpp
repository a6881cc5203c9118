#include "engine/Collider.h"

#include "engine/PhysicsWorld.h"
#include "engine/Transform.h"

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
