/*
 * Registers 2D colliders with the current PhysicsWorld while enabled, and converts for the shapes
 * between the world x-y plane and a frame at the shape's centre, turned but not scaled.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform *RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

void Collider2D::OnEnable() {
    if (PhysicsWorld *world = PhysicsWorld::Current())
        world->Add(this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld *world = PhysicsWorld::Current())
        world->Remove(this);
}

Vector2 Collider2D::WorldCenter() const { return Vector2(transform()->TransformPoint(offset.ToVector3())); }

float Collider2D::WorldAngle() const {
    Vector3 right = transform()->rotation() * Vector3::Right();
    return std::atan2(right.y, right.x);
}

Vector2 Collider2D::ToLocal(const Vector2 &world) const {
    // At a turn of 90 degrees, a world point 1 above the centre becomes (1, 0).
    Vector2 d = world - WorldCenter();
    float a = -WorldAngle();
    return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

Vector2 Collider2D::FromLocalDirection(const Vector2 &local) const {
    // A direction has no position, so the centre plays no part here.
    float a = WorldAngle();
    return {local.x * std::cos(a) - local.y * std::sin(a), local.x * std::sin(a) + local.y * std::cos(a)};
}

}  // namespace engine
